#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace wobu {

enum class CameraClearFlags {
  SolidColor = 0,  // fill the viewport with `backgroundColor` first
  Nothing = 1,     // draw over what the cameras before it drew
};

// An orthographic 2D camera. It looks along +z from its object's position; its z rotation
// turns the view. `orthographicSize` is half the view's height in world units (6.67 shows
// the 13.34 units of the reference screen, 1 unit = 100 px at 750 x 1334). The viewport is a
// rectangle of the screen in fractions (0..1, origin bottom left). Cameras draw in order of
// `depth`, lowest first; equal depths in the order they were enabled.
//
// Screen points are pixels of the game area (Screen::width() x Screen::height()), origin
// bottom left; a screen point's z is the distance along the view from the camera's plane.
class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
  bool orthographic() const { return true; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Normalised viewport rectangle.
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

  // The viewport in screen pixels (clipped to the screen).
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  // Width over height of the viewport.
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const { return pixelRect().height / (2.0f * orthographicSize_); }
  // The world rectangle the camera shows (its bounding box when the camera is turned).
  Rect worldRect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // The enabled camera tagged "MainCamera", else the first enabled camera, else nothing.
  static Camera* main();
  // Every enabled camera in drawing order (by depth, then enabling order).
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;

 private:
  // Camera-space (x right, y up, z forward) of a world point, and back.
  Vector3 ToCameraSpace(Vector3 world) const;
  Vector3 FromCameraSpace(Vector3 local) const;

  float orthographicSize_ = 6.67f;
  Color backgroundColor_ = Color::FromBytes(49, 77, 121);
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  float depth_ = 0.0f;
  Rect rect_{0, 0, 1, 1};
  uint32_t cullingMask_ = 0xffffffffu;
  uint64_t enableOrder_ = 0;
};

}  // namespace wobu

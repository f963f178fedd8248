#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RaycastResult.h"

namespace wobu {

class Camera;
class RectTransform;

enum class CanvasRenderMode {
  ScreenSpaceOverlay = 0,  // screen pixels, drawn after every camera
  ScreenSpaceCamera = 1,   // fills `worldCamera`'s view at `planeDistance`, drawn by that camera only
  WorldSpace = 2,          // an object of the world, drawn by every camera that sees it
};

// The root of a UI tree. A root canvas sizes its rectangle to the screen (or its camera's
// viewport) divided by its scale factor (from a CanvasScaler on the same object, else
// `scaleFactor`), draws its elements in tree order (children over parents) and lists them for
// the event system's ray cast. Canvases are ordered by sorting layer and `sortingOrder` (higher
// on top); a nested canvas belongs to its parent's drawing unless it overrides sorting.
class Canvas : public Renderer {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  // Used without a CanvasScaler.
  float scaleFactor = 1.0f;
  // A nested canvas with this set draws on its own, at its own sorting order.
  bool overrideSorting = false;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The effective mode: a camera canvas without a camera is drawn as an overlay.
  CanvasRenderMode effectiveMode() const;
  // The scale factor in force (the root's), after the last refresh.
  float currentScaleFactor() const;
  // The camera that draws this canvas (nothing for overlays).
  Camera* eventCamera() const;

  // Sizes the root rectangle and runs the layout (fitters and groups) of this canvas's tree.
  void Refresh();
  // Refreshes every enabled root canvas.
  static void ForceUpdateCanvases();
  // Enabled canvases in the order they were enabled.
  static std::vector<Canvas*> allCanvases();

  // A screen point on this canvas's plane, in world space.
  Vector3 ScreenToWorld(Vector2 screenPoint) const;
  Vector2 WorldToScreen(Vector3 world) const;

  // Adds every ray cast target of this canvas (without nested canvases that sort on their own)
  // under the screen point.
  void CollectHits(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

  RenderSpace renderSpace() const override;
  void Draw(Graphics& graphics) override;

  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;

 private:
  bool drawsItself() const;
  float scale_ = 1.0f;
  int64_t lastRefreshFrame_ = -1;
};

}  // namespace wobu

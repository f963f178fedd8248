#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace wobu {

class Camera;
class Graphics;
class Renderer;
class Texture;

enum class RenderMode {
  None = 0,       // pure logic: nothing is drawn, the screen keeps the given size
  Offscreen = 1,  // SDL's software renderer on a surface of width x height (headless, tests)
  Window = 2,     // a window with its event pump
};

struct RenderOptions {
  RenderMode mode = RenderMode::Offscreen;
  int width = 375;   // window points, or pixels of the offscreen target
  int height = 667;
  std::string title = "Wobu Tower";
  bool fullScreen = false;
  bool vsync = true;
  // Fit the game's portrait area inside the output and draw black bars around it: 9 : 16 (the
  // 750 x 1334 reference) on wider outputs, the whole height on taller ones (up to 9 : 21.6).
  bool letterbox = true;
  // Draw and present a frame only when something on it changed (a window left alone); off,
  // every frame is drawn (headless runs, screenshots, tests).
  bool skipUnchangedFrames = false;
  // Off, every frame is drawn the plain way: cleared whole, then every camera's fill, every
  // sprite blended pixel by pixel (tests hold the fast paths against it).
  bool fastPaths = true;
};

// One screen-space draw queued through the Graphics overlay functions.
struct OverlayDraw {
  Rect screenRect;
  std::shared_ptr<Texture> texture;  // nothing = a solid fill
  Color tint = Color::white();
  Rect uv{0, 0, 1, 1};
};

// Drawing for the engine: owns the output (a window or an offscreen surface), reports the
// game area as Screen::width()/height(), pumps the window's events into Input, and each frame
// draws every enabled camera (by depth), then the overlay renderers, then the queued overlay
// draws. With a window the frame is drawn into a texture first, so the last frame can always be
// read back for a screenshot.
class RenderModule : public EngineModule {
 public:
  explicit RenderModule(RenderOptions options = {});
  ~RenderModule() override;

  // The output was made (false: the window or surface could not be created; logged).
  bool ok() const;
  RenderMode mode() const { return options_.mode; }
  const RenderOptions& options() const { return options_; }

  void PollInput() override;
  void Render() override;
  void EndFrame() override;

  // The game area in output pixels (origin top left) and the output's size.
  Rect gameArea() const { return area_; }
  // The drawing resolution's share of the game area (Screen::SetResolution), 1 at full.
  float renderScale() const { return scale_; }
  int outputWidth() const { return outputW_; }
  int outputHeight() const { return outputH_; }
  // Changes the offscreen target's size (tests of several screens); the next frame uses it. At a
  // lowered drawing resolution the game draws on a smaller surface, scaled up onto one of this
  // size, which is what ReadFrame and ReadPixel see.
  void ResizeOffscreen(int width, int height);
  // See RenderOptions::fastPaths; from the next drawing on.
  void SetFastPaths(bool on);

  // At least one frame has been drawn.
  bool hasFrame() const { return framesDrawn_ > 0; }
  int64_t framesDrawn() const { return framesDrawn_; }
  // Frames shown: drawn onto the output and presented (or flushed offscreen).
  int64_t framesPresented() const { return framesDrawn_; }
  // Frames left undrawn because nothing on them changed (or the window could not be seen).
  int64_t framesSkipped() const { return framesSkipped_; }
  // Frames of which only the part around what changed was drawn again.
  int64_t framesPartial() const { return framesPartial_; }
  // Whether the last frame was drawn and shown, and how many frames in a row were not.
  bool presentedLastFrame() const { return presentedLast_; }
  int64_t framesUnchanged() const { return framesUnchanged_; }
  // Draws the next frame whatever it shows (what is on the output may be gone).
  void ForceRedraw() { redraw_ = true; }
  // A copy of the last drawn frame, the whole output (bars included); nothing before the first.
  std::shared_ptr<Texture> ReadFrame() const;
  // One pixel of the last frame at a screen point of the game area (origin bottom left).
  Color ReadPixel(int x, int y) const;
  // What `camera` alone sees (its view, without the overlays), drawn now into a new texture of
  // `width` x `height`; nothing (logged) when it cannot be drawn.
  std::shared_ptr<Texture> RenderCameraToTexture(Camera& camera, int width, int height);

  void QueueOverlay(OverlayDraw draw) { overlays_.push_back(std::move(draw)); }
  Graphics* graphics() const { return graphics_.get(); }
  Window* window() const { return window_.get(); }
  EventPump* eventPump() const { return pump_.get(); }

  // Renderers drawn in the last frame, and how many were skipped as outside every camera.
  int drawnCount() const { return drawnCount_; }
  int culledCount() const { return culledCount_; }
  const DrawList& drawList() const { return drawList_; }

 private:
  void UpdateSizes();
  // One renderer drawn by one camera (-1: as an overlay), a camera's background, or the
  // queued overlay draws, as summed in a pass.
  struct Part {
    const void* key = nullptr;
    int camera = 0;
    Graphics::Item item;
  };
  // Black where no camera's fill will draw: the bars, or the whole output (only `limit`'s
  // part when one is given).
  void Clear(const std::vector<Camera*>& cameras, const int* limit);
  // Every camera, then the overlays, into the signature and the parts, and (unless dry) onto
  // the output. With `limit`, only what the dry pass saw touching it is drawn, clipped to it.
  void DrawPass(const std::vector<Camera*>& cameras, int64_t frame, const int* limit);
  void Draw(Renderer* renderer, int camera, int64_t frame, const int* limit);
  // The box around every part that changed between two passes of the same parts; false when
  // the parts themselves differ (added, removed, reordered) or the change is too big to be worth it.
  bool SmallChange(const std::vector<Part>& now, const std::vector<Part>& before, int box[4]) const;
  void Present();
  // The size of what is drawn on: the output at the drawing resolution.
  void TargetSize(int& width, int& height) const;
  // The last queued overlay draw that covers the whole game area opaquely (the count when none).
  size_t HidingOverlay() const;
  // Drawn into frame_ first (a window).
  bool drawsThroughFrame() const;
  // The offscreen surface (at the drawing resolution) and its renderer, made again.
  void MakeOffscreenTarget();
  bool EnsureFrameTexture();

  RenderOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<EventPump> pump_;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;    // the window's frame at the drawing resolution, drawn into before it is shown
  // Offscreen at a lowered resolution: the full-size picture the drawn surface is scaled onto.
  SDL_Surface* outputSurface_ = nullptr;
  float targetScale_ = 1.0f;
  // The camera being drawn into a texture of its own, during RenderCameraToTexture.
  Camera* capture_ = nullptr;
  int frameW_ = 0;
  int frameH_ = 0;
  std::unique_ptr<Graphics> graphics_;
  int outputW_ = 0;
  int outputH_ = 0;
  Rect area_;
  // The game area in the drawn target's pixels, and the drawing resolution's share.
  Rect drawArea_;
  float scale_ = 1.0f;
  int64_t framesDrawn_ = 0;
  int64_t framesSkipped_ = 0;
  int64_t framesUnchanged_ = 0;
  int64_t framesPartial_ = 0;
  uint64_t shownSignature_ = 0;  // of the frame on the output
  std::vector<Part> parts_;       // of the last pass
  std::vector<Part> shownParts_;  // of the frame on the output
  std::vector<Part> dryParts_;    // of the dry pass, while a part of the frame is drawn again
  bool bigChange_ = true;         // the last frame drawn changed much: the next is drawn straight away
  bool redraw_ = true;
  bool presentedLast_ = false;
  std::vector<OverlayDraw> overlays_;
  DrawList drawList_;
  int drawnCount_ = 0;
  int culledCount_ = 0;
};

}  // namespace wobu

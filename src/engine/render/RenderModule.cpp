#include "engine/render/RenderModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace wobu {
namespace {

constexpr int kReferenceWidth = 750;
constexpr int kReferenceHeight = 1334;
// The tallest game area a portrait screen gets (height over width, a 9 : 21.6 phone); taller
// outputs keep bars above and below.
constexpr double kMaxTallAspect = 2.4;
constexpr int64_t kSweepEvery = 120;
constexpr int64_t kUploadIdleFrames = 600;

bool Touches(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

SDL_Rect Snap(Rect r) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.xMax()));
  const int y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// How the device is held: a phone's display says; a desktop has no orientation sensor, so the
// window's shape is how it is held.
DeviceOrientation DeviceOrientationOf(Window* window, int w, int h) {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  if (window) {
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window->sdl()))) {
      case SDL_ORIENTATION_PORTRAIT: return DeviceOrientation::Portrait;
      case SDL_ORIENTATION_PORTRAIT_FLIPPED: return DeviceOrientation::PortraitUpsideDown;
      case SDL_ORIENTATION_LANDSCAPE: return DeviceOrientation::LandscapeLeft;
      case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return DeviceOrientation::LandscapeRight;
      default: break;
    }
  }
#else
  (void)window;
#endif
  return h >= w ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

}  // namespace

// One entry of the frame's sort: a renderer, or a sorting group with its own sorted subtree.
struct RenderModule::Node {
  Renderer* renderer = nullptr;
  int layer = 0;
  int order = 0;
  float z = 0;
  std::vector<Node> children;
};

RenderModule::RenderModule(RenderOptions options) : options_(std::move(options)) {
  if (options_.width < 1 || options_.height < 1) {
    Log::Warning("The drawing size must be positive; 375 x 667 is used.");
    options_.width = 375;
    options_.height = 667;
  }
  switch (options_.mode) {
    case RenderMode::None: break;
    case RenderMode::Offscreen:
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
      if (!renderer_) Log::Error(std::string("The offscreen target could not be made: ") + SDL_GetError());
      break;
    case RenderMode::Window: {
      WindowOptions wo;
      wo.title = options_.title;
      wo.width = options_.width;
      wo.height = options_.height;
      wo.fullScreen = options_.fullScreen;
      window_ = std::make_unique<Window>(wo);
      if (!window_->ok()) break;
      Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
      if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
      renderer_ = SDL_CreateRenderer(window_->sdl(), -1, flags);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_->sdl(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer_) {
        Log::Error(std::string("The window cannot be drawn on: ") + SDL_GetError());
        break;
      }
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("Drawing with SDL's ") + info.name + " renderer.");
      pump_ = std::make_unique<EventPump>(window_.get());
      Screen::SetDpi(window_->displayDpi());
      Screen::SetFullScreen(window_->fullScreen());
      break;
    }
  }
  if (renderer_) graphics_ = std::make_unique<Graphics>(renderer_, surface_);
  UpdateSizes();
}

RenderModule::~RenderModule() {
  graphics_.reset();
  if (outputSurface_) SDL_FreeSurface(outputSurface_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  pump_.reset();
  window_.reset();
}

bool RenderModule::ok() const { return options_.mode == RenderMode::None || renderer_ != nullptr; }

void RenderModule::ResizeOffscreen(int width, int height) {
  if (options_.mode != RenderMode::Offscreen || width < 1 || height < 1) return;
  options_.width = width;
  options_.height = height;
  MakeOffscreenTarget();
  framesDrawn_ = 0;
  UpdateSizes();
}

void RenderModule::MakeOffscreenTarget() {
  graphics_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (outputSurface_) SDL_FreeSurface(outputSurface_);
  renderer_ = nullptr;
  outputSurface_ = nullptr;
  // At a lowered resolution the game draws on a smaller surface, scaled up onto the output's.
  const int w = std::max(1, static_cast<int>(std::lround(options_.width * targetScale_)));
  const int h = std::max(1, static_cast<int>(std::lround(options_.height * targetScale_)));
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (targetScale_ < 1.0f)
    outputSurface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (renderer_) {
    graphics_ = std::make_unique<Graphics>(renderer_, surface_);
  } else {
    Log::Error(std::string("The offscreen target could not be made: ") + SDL_GetError());
  }
}

void RenderModule::UpdateSizes() {
  int w = options_.width;
  int h = options_.height;
  if (renderer_ && options_.mode == RenderMode::Window) SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  outputW_ = w;
  outputH_ = h;
  if (!options_.letterbox) {
    area_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  } else if (static_cast<int64_t>(w) * kReferenceHeight > static_cast<int64_t>(h) * kReferenceWidth) {
    // Wider than the reference: bars left and right.
    const int gw = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * kReferenceWidth / kReferenceHeight)));
    area_ = {static_cast<float>((w - gw) / 2), 0, static_cast<float>(gw), static_cast<float>(h)};
  } else {
    // Taller: the whole height, as a tall phone's (canvases and cameras fit themselves to it), up
    // to the tallest shape the game is laid out for.
    const int gh = std::min(h, std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * kMaxTallAspect))));
    area_ = {0, static_cast<float>((h - gh) / 2), static_cast<float>(w), static_cast<float>(gh)};
  }
  // The drawing resolution the game asked for (a slow device draws fewer pixels and scales up).
  const float requested = Engine::Current().screen().requestedScale;
  scale_ = options_.mode == RenderMode::None ? 1.0f : std::clamp(requested, 0.05f, 1.0f);
  if (options_.mode == RenderMode::Offscreen && scale_ != targetScale_) {
    targetScale_ = scale_;
    MakeOffscreenTarget();
  }
  if (options_.mode != RenderMode::None) {
    Screen::SetSize(std::max(1, static_cast<int>(std::lround(area_.width * scale_))),
                    std::max(1, static_cast<int>(std::lround(area_.height * scale_))));
  } else {
    Screen::SetSize(options_.width, options_.height);
  }
  Screen::SetLayout(area_, w, h, scale_);
  Screen::SetDeviceOrientation(DeviceOrientationOf(window_.get(), w, h));
  drawArea_ = {area_.x * scale_, area_.y * scale_, static_cast<float>(Screen::width()),
               static_cast<float>(Screen::height())};
  if (pump_ && window_) {
    int ww = 0, wh = 0;
    window_->GetSize(ww, wh);
    PointerMapping m;
    m.windowWidth = static_cast<float>(ww);
    m.windowHeight = static_cast<float>(wh);
    m.outputWidth = static_cast<float>(w);
    m.outputHeight = static_cast<float>(h);
    m.area = area_;
    m.scale = scale_;
    pump_->SetMapping(m);
  }
}

bool RenderModule::drawsThroughFrame() const { return options_.mode == RenderMode::Window; }

void RenderModule::PollInput() {
  if (pump_) pump_->Poll(Engine::Current());
  if (options_.mode == RenderMode::Window || Engine::Current().screen().requestedScale != scale_) UpdateSizes();
}

bool RenderModule::EnsureFrameTexture() {
  const int fw = std::max(1, static_cast<int>(std::lround(outputW_ * scale_)));
  const int fh = std::max(1, static_cast<int>(std::lround(outputH_ * scale_)));
  if (frame_ && frameW_ == fw && frameH_ == fh) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fw, fh);
  frameW_ = fw;
  frameH_ = fh;
  if (!frame_) {
    Log::Error(std::string("The frame could not be made: ") + SDL_GetError());
    return false;
  }
  // A picture drawn at a lower resolution is smoothed as it is scaled up.
  SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
  return true;
}

void RenderModule::Collect(std::vector<Node>& world, std::vector<Renderer*>& overlays) {
  std::vector<Renderer*> mine;
  auto walk = [&](auto& self, GameObject* go, std::vector<Node>& out) -> void {
    if (!go->activeInHierarchy()) return;
    SortingGroup* group = nullptr;
    mine.clear();
    for (const auto& owned : go->components()) {
      Component* c = owned.get();
      if (!c->enabled()) continue;
      if (auto* r = dynamic_cast<Renderer*>(c)) {
        mine.push_back(r);
      } else if (auto* g = dynamic_cast<SortingGroup*>(c)) {
        if (!group) group = g;
      }
    }
    std::vector<Node>* target = &out;
    if (group) {
      Node n;
      n.layer = group->sortingLayerValue();
      n.order = group->sortingOrder();
      n.z = go->transform()->position().z;
      out.push_back(std::move(n));
      target = &out.back().children;
    }
    for (Renderer* r : mine) {
      if (r->renderSpace() == RenderSpace::ScreenOverlay) {
        overlays.push_back(r);
        continue;
      }
      Node n;
      n.renderer = r;
      n.layer = r->sortingLayerValue();
      n.order = r->sortingOrder();
      n.z = go->transform()->position().z;
      target->push_back(std::move(n));
    }
    // `target` points into `out`, which nothing below this object grows.
    for (const auto& child : go->children()) self(self, child.get(), *target);
  };
  for (Scene* scene : SceneManager::Instance().LoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) walk(walk, root, world);
}

void RenderModule::Render() {
  if (!renderer_) {
    overlays_.clear();
    return;
  }
  const int64_t frame = Time::frameCount();
  graphics_->SetFrame(frame);
  const bool throughFrame = drawsThroughFrame() && !capture_;
  if (throughFrame) {
    if (!EnsureFrameTexture()) {
      overlays_.clear();
      return;
    }
    SDL_SetRenderTarget(renderer_, frame_);
  }
  graphics_->ClearClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  // The frame's order: sort each level (sorting layer, order in layer, farther first; ties
  // keep tree order), a sorting group's subtree sorted inside its one slot.
  std::vector<Node> roots;
  std::vector<Renderer*> overlayRenderers;
  Collect(roots, overlayRenderers);
  drawList_.clear();
  auto flatten = [&](auto& self, std::vector<Node>& level) -> void {
    std::stable_sort(level.begin(), level.end(), [](const Node& a, const Node& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.z > b.z;
    });
    for (Node& n : level) {
      if (n.renderer) {
        drawList_.push_back(n.renderer);
      } else {
        self(self, n.children);
      }
    }
  };
  flatten(flatten, roots);

  drawnCount_ = 0;
  culledCount_ = 0;
  for (Camera* camera : Camera::allCameras()) {
    if (capture_ && camera != capture_) continue;
    const Rect pr = camera->pixelRect();
    if (pr.width <= 0 || pr.height <= 0) continue;
    const Rect viewport{drawArea_.x + pr.x, drawArea_.y + drawArea_.height - pr.y - pr.height, pr.width, pr.height};
    graphics_->BeginCamera(*camera, viewport);
    if (camera->clearFlags() == CameraClearFlags::SolidColor) {
      const Color bg = camera->backgroundColor();
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(Mathf::Clamp01(bg.r) * 255)),
                             static_cast<Uint8>(std::lround(Mathf::Clamp01(bg.g) * 255)),
                             static_cast<Uint8>(std::lround(Mathf::Clamp01(bg.b) * 255)), 255);
      const SDL_Rect r = Snap(viewport);
      SDL_RenderFillRect(renderer_, &r);
    }
    const Rect view = camera->worldRect();
    for (Renderer* r : drawList_) {
      if (!camera->Sees(r->gameObject()->layer())) continue;
      Rect bounds;
      if (r->GetWorldBounds(bounds) && !Touches(bounds, view)) {
        ++culledCount_;
        continue;
      }
      graphics_->SetBlendMode(BlendMode::Alpha);
      r->Draw(*graphics_);
      r->MarkDrawn(frame);
      ++drawnCount_;
    }
  }

  // A camera drawn into a texture of its own sees no overlays.
  if (capture_) {
    SDL_RenderFlush(renderer_);
    return;
  }
  graphics_->BeginScreen(drawArea_);
  std::stable_sort(overlayRenderers.begin(), overlayRenderers.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingLayerValue() != b->sortingLayerValue()) return a->sortingLayerValue() < b->sortingLayerValue();
    return a->sortingOrder() < b->sortingOrder();
  });
  for (Renderer* r : overlayRenderers) {
    graphics_->SetBlendMode(BlendMode::Alpha);
    r->Draw(*graphics_);
    r->MarkDrawn(frame);
    ++drawnCount_;
  }
  graphics_->SetBlendMode(BlendMode::Alpha);
  for (const OverlayDraw& d : overlays_)
    graphics_->DrawTexture(d.texture.get(), Matrix4x4::identity(), d.screenRect, d.uv, d.tint);
  overlays_.clear();
  graphics_->ClearClip();

  if (throughFrame) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
    if (outputSurface_) SDL_SoftStretchLinear(surface_, nullptr, outputSurface_, nullptr);
  }
  ++framesDrawn_;
}

void RenderModule::EndFrame() {
  if (graphics_ && Time::frameCount() % kSweepEvery == 0) graphics_->Sweep(Time::frameCount(), kUploadIdleFrames);
}

std::shared_ptr<Texture> RenderModule::RenderCameraToTexture(Camera& camera, int width, int height) {
  if (!renderer_ || width < 1 || height < 1 || width > 8192 || height > 8192) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* targetRenderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!targetRenderer) {
    Log::Error(std::string("The camera's picture could not be made: ") + SDL_GetError());
    if (target) SDL_FreeSurface(target);
    return nullptr;
  }
  // The frame's own drawing, for this camera alone, onto the target: the module's output, the
  // screen's size and the camera's viewport stand aside meanwhile.
  auto targetGraphics = std::make_unique<Graphics>(targetRenderer, target);
  const ScreenState screen = Engine::Current().screen();
  const Rect viewport = camera.rect();
  std::swap(renderer_, targetRenderer);
  std::swap(surface_, target);
  std::swap(graphics_, targetGraphics);
  const Rect area = area_, drawArea = drawArea_;
  area_ = drawArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  Screen::SetSize(width, height);
  camera.SetRect({0, 0, 1, 1});
  capture_ = &camera;
  Render();
  capture_ = nullptr;
  camera.SetRect(viewport);
  Engine::Current().screen() = screen;
  area_ = area;
  drawArea_ = drawArea;
  std::swap(renderer_, targetRenderer);
  std::swap(surface_, target);
  std::swap(graphics_, targetGraphics);
  targetGraphics.reset();
  SDL_DestroyRenderer(targetRenderer);
  // Canvases laid out for the target this frame are laid out for the screen again.
  Canvas::ForceUpdateCanvases();
  return Texture::FromSurface(target, "CameraPicture");
}

std::shared_ptr<Texture> RenderModule::ReadFrame() const {
  if (!renderer_ || framesDrawn_ == 0) return nullptr;
  SDL_Surface* copy = nullptr;
  if (surface_) {
    copy = SDL_ConvertSurfaceFormat(outputSurface_ ? outputSurface_ : surface_, SDL_PIXELFORMAT_RGBA32, 0);
  } else if (frame_) {
    copy = SDL_CreateRGBSurfaceWithFormat(0, frameW_, frameH_, 32, SDL_PIXELFORMAT_RGBA32);
    if (copy) {
      SDL_SetRenderTarget(renderer_, frame_);
      const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch);
      SDL_SetRenderTarget(renderer_, nullptr);
      if (rc != 0) {
        Log::Error(std::string("The frame could not be read back: ") + SDL_GetError());
        SDL_FreeSurface(copy);
        copy = nullptr;
      }
    }
  }
  if (!copy) return nullptr;
  return Texture::FromSurface(copy, "Frame");
}

Color RenderModule::ReadPixel(int x, int y) const {
  // A screen point of the game area, at the drawing resolution, to a pixel of the output.
  const int ox = static_cast<int>(std::floor(area_.x + (static_cast<float>(x) + 0.5f) / scale_));
  const int oy = static_cast<int>(std::floor(area_.y + area_.height - (static_cast<float>(y) + 0.5f) / scale_));
  if (!renderer_ || ox < 0 || oy < 0 || ox >= outputW_ || oy >= outputH_) return Color::clear();
  if (surface_) {
    const SDL_Surface* output = outputSurface_ ? outputSurface_ : surface_;
    const auto* row = static_cast<const uint8_t*>(output->pixels) + oy * output->pitch;
    const Uint32 px = reinterpret_cast<const Uint32*>(row)[ox];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, output->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
  }
  auto frame = ReadFrame();
  if (!frame) return Color::clear();
  // The window's frame is at the drawing resolution.
  const int fx = std::min(frame->width() - 1, static_cast<int>(ox * scale_));
  const int fy = std::min(frame->height() - 1, static_cast<int>(oy * scale_));
  return frame->GetPixel(fx, frame->height() - 1 - fy);
}

}  // namespace wobu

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
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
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
  if (renderer_) {
    graphics_ = std::make_unique<Graphics>(renderer_, surface_);
    graphics_->SetFastPaths(options_.fastPaths);
  }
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
  redraw_ = true;  // a new surface holds nothing yet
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
    graphics_->SetFastPaths(options_.fastPaths);
  } else {
    Log::Error(std::string("The offscreen target could not be made: ") + SDL_GetError());
  }
}

void RenderModule::SetFastPaths(bool on) {
  options_.fastPaths = on;
  if (graphics_) graphics_->SetFastPaths(on);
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
  if (window_ && window_->TakeExposed()) redraw_ = true;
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

void RenderModule::Clear(const std::vector<Camera*>& cameras, const int* limit) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The first camera fills its viewport anyway: when that is the whole game area, clearing it
  // first would fill every pixel twice.
  const bool covered = options_.fastPaths && !cameras.empty() &&
                       cameras.front()->clearFlags() == CameraClearFlags::SolidColor &&
                       cameras.front()->pixelRect().width >= drawArea_.width &&
                       cameras.front()->pixelRect().height >= drawArea_.height;
  if (limit) {
    // The bars never change; inside the game area the camera's fill does the rest.
    if (!covered) {
      const SDL_Rect r{limit[0], limit[1], limit[2] - limit[0], limit[3] - limit[1]};
      SDL_RenderFillRect(renderer_, &r);
    }
    return;
  }
  if (!covered) {
    SDL_RenderClear(renderer_);
    return;
  }
  int tw = 0, th = 0;
  TargetSize(tw, th);
  const SDL_Rect game = Snap(drawArea_);
  const SDL_Rect bars[4] = {{0, 0, tw, game.y},
                            {0, game.y + game.h, tw, th - game.y - game.h},
                            {0, game.y, game.x, game.h},
                            {game.x + game.w, game.y, tw - game.x - game.w, game.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

void RenderModule::TargetSize(int& width, int& height) const {
  if (surface_) {
    width = surface_->w;
    height = surface_->h;
  } else {
    width = std::max(1, static_cast<int>(std::lround(outputW_ * scale_)));
    height = std::max(1, static_cast<int>(std::lround(outputH_ * scale_)));
  }
}

// With skipUnchangedFrames, a frame after one that changed little first goes through a dry
// pass that only sums what would be drawn, renderer by renderer. When that equals what the
// output shows, nothing is drawn or presented; when a few renderers changed, only the box
// around their old and new places is drawn again (the rest of the frame stays as it was).
// After a big change (the camera moved, things came or went) frames are drawn whole straight
// away, and the sums come with the drawing. A camera drawn into a texture of its own
// (RenderCameraToTexture) is always drawn whole and leaves the output's bookkeeping alone.
void RenderModule::Render() {
  presentedLast_ = false;
  if (!renderer_) return;
  const int64_t frame = Time::frameCount();
  graphics_->SetFrame(frame);
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::allCameras()) {
    if (capture_ && camera != capture_) continue;
    const Rect pr = camera->pixelRect();
    if (pr.width > 0 && pr.height > 0) cameras.push_back(camera);
  }
  drawList_.Build(cameras);
  if (capture_) {
    DrawPass(cameras, frame, nullptr);
    SDL_RenderFlush(renderer_);
    return;
  }
  const bool throughFrame = drawsThroughFrame();
  // A new frame texture holds nothing yet.
  int tw = 0, th = 0;
  TargetSize(tw, th);
  if (throughFrame && (frameW_ != tw || frameH_ != th)) redraw_ = true;
  const bool skipping = options_.skipUnchangedFrames && framesDrawn_ > 0;
  if (skipping && window_ && window_->idle()) {
    // Minimised or hidden: nothing to draw for; drawn afresh when it shows again.
    redraw_ = true;
    ++framesSkipped_;
    ++framesUnchanged_;
    return;
  }
  int dirty[4] = {0, 0, 0, 0};
  bool partial = false;
  if (skipping && !redraw_ && !bigChange_) {
    graphics_->SetDry(true);
    DrawPass(cameras, frame, nullptr);
    graphics_->SetDry(false);
    if (graphics_->signature() == shownSignature_) {
      ++framesSkipped_;
      ++framesUnchanged_;
      return;
    }
    partial = SmallChange(parts_, shownParts_, dirty);
    if (partial) {
      dryParts_.swap(parts_);
      ++framesPartial_;
    }
  }
  if (throughFrame) {
    if (!EnsureFrameTexture()) return;
    SDL_SetRenderTarget(renderer_, frame_);
  }
  if (partial) graphics_->SetLimit(dirty);
  DrawPass(cameras, frame, partial ? dirty : nullptr);
  graphics_->SetLimit(nullptr);
  const uint64_t signature = graphics_->signature();
  int box[4];
  bigChange_ = !partial && signature != shownSignature_ && !SmallChange(parts_, shownParts_, box);
  shownParts_.swap(parts_);
  shownSignature_ = signature;
  redraw_ = false;
  Present();
}

bool RenderModule::SmallChange(const std::vector<Part>& now, const std::vector<Part>& before, int box[4]) const {
  if (now.size() != before.size()) return false;
  box[0] = box[1] = 1 << 30;
  box[2] = box[3] = -(1 << 30);
  auto grow = [&](const int* b) {
    if (b[2] <= b[0] || b[3] <= b[1]) return;
    box[0] = std::min(box[0], b[0]);
    box[1] = std::min(box[1], b[1]);
    box[2] = std::max(box[2], b[2]);
    box[3] = std::max(box[3], b[3]);
  };
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].key != before[i].key || now[i].camera != before[i].camera) return false;
    if (now[i].item.signature == before[i].item.signature) continue;
    grow(now[i].item.box);
    grow(before[i].item.box);
  }
  int tw = 0, th = 0;
  TargetSize(tw, th);
  box[0] = std::max(box[0], 0);
  box[1] = std::max(box[1], 0);
  box[2] = std::min(box[2], tw);
  box[3] = std::min(box[3], th);
  // Nothing to point at (the change lies outside every part), or most of the frame anyway.
  if (box[2] <= box[0] || box[3] <= box[1]) return false;
  const int64_t area = static_cast<int64_t>(box[2] - box[0]) * (box[3] - box[1]);
  return area * 2 < static_cast<int64_t>(tw) * th;
}

void RenderModule::Draw(Renderer* renderer, int camera, int64_t frame, const int* limit) {
  const size_t index = parts_.size();
  if (limit && index < dryParts_.size()) {
    const Part& seen = dryParts_[index];
    const int* b = seen.item.box;
    if (b[2] <= limit[0] || b[0] >= limit[2] || b[3] <= limit[1] || b[1] >= limit[3]) {
      // Nowhere near what is drawn again: its pixels are still on the output.
      graphics_->AddItem(seen.item);
      parts_.push_back(seen);
      renderer->MarkDrawn(frame);
      ++drawnCount_;
      return;
    }
  }
  graphics_->SetBlendMode(BlendMode::Alpha);
  graphics_->BeginItem();
  renderer->Draw(*graphics_);
  parts_.push_back({renderer, camera, graphics_->EndItem()});
  renderer->MarkDrawn(frame);
  ++drawnCount_;
}

void RenderModule::DrawPass(const std::vector<Camera*>& cameras, int64_t frame, const int* limit) {
  parts_.clear();
  graphics_->BeginSignature();
  int tw = 0, th = 0;
  TargetSize(tw, th);
  graphics_->Sign((static_cast<uint64_t>(tw) << 32) | static_cast<uint32_t>(th));
  graphics_->ClearClip();
  if (!graphics_->dry()) Clear(cameras, limit);

  drawnCount_ = 0;
  culledCount_ = drawList_.culledCount();
  // An opaque draw over the whole game area (a fade at black) hides everything before it:
  // that is not drawn at all. A camera drawn into a texture of its own sees no overlays.
  const size_t hiding = options_.fastPaths && !capture_ ? HidingOverlay() : overlays_.size();
  const bool hidden = hiding < overlays_.size();
  for (size_t i = 0; i < cameras.size() && !hidden; ++i) {
    Camera* camera = cameras[i];
    const Rect pr = camera->pixelRect();
    const Rect viewport{drawArea_.x + pr.x, drawArea_.y + drawArea_.height - pr.y - pr.height, pr.width, pr.height};
    graphics_->BeginCamera(*camera, viewport);
    if (camera->clearFlags() == CameraClearFlags::SolidColor) {
      graphics_->BeginItem();
      graphics_->FillBackground(viewport, camera->backgroundColor());
      parts_.push_back({camera, static_cast<int>(i), graphics_->EndItem()});
    }
    for (const DrawList::Item& item : drawList_.world())
      if (drawList_.Sees(item, static_cast<int>(i))) Draw(item.renderer, static_cast<int>(i), frame, limit);
  }
  if (capture_) {
    graphics_->Settle();
    graphics_->ClearClip();
    return;
  }

  graphics_->BeginScreen(drawArea_);
  if (!hidden)
    for (Renderer* r : drawList_.overlays()) Draw(r, -1, frame, limit);
  graphics_->SetBlendMode(BlendMode::Alpha);
  graphics_->BeginItem();
  for (size_t i = hidden ? hiding : 0; i < overlays_.size(); ++i) {
    const OverlayDraw& d = overlays_[i];
    graphics_->DrawTexture(d.texture.get(), Matrix4x4::identity(), d.screenRect, d.uv, d.tint);
  }
  parts_.push_back({&overlays_, -1, graphics_->EndItem()});
  graphics_->Settle();
  graphics_->ClearClip();
}

size_t RenderModule::HidingOverlay() const {
  for (size_t i = overlays_.size(); i-- > 0;) {
    const OverlayDraw& d = overlays_[i];
    const Rect& r = d.screenRect;
    const bool covers = r.x <= 0 && r.y <= 0 && r.xMax() >= drawArea_.width && r.yMax() >= drawArea_.height;
    if (covers && d.tint.a >= 1.0f && (!d.texture || d.texture->opaque())) return i;
  }
  return overlays_.size();
}

void RenderModule::Present() {
  if (drawsThroughFrame()) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
    if (outputSurface_) SDL_SoftStretchLinear(surface_, nullptr, outputSurface_, nullptr);
  }
  ++framesDrawn_;
  framesUnchanged_ = 0;
  presentedLast_ = true;
}

void RenderModule::EndFrame() {
  // Queued for this frame only (kept until here, so the frame can be drawn again).
  overlays_.clear();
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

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

namespace wobu {
namespace {

constexpr int kReferenceWidth = 750;
constexpr int kReferenceHeight = 1334;
constexpr int64_t kSweepEvery = 120;
constexpr int64_t kUploadIdleFrames = 600;

SDL_Rect Snap(Rect r) {
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.xMax()));
  const int y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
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
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  pump_.reset();
  window_.reset();
}

bool RenderModule::ok() const { return options_.mode == RenderMode::None || renderer_ != nullptr; }

void RenderModule::ResizeOffscreen(int width, int height) {
  if (options_.mode != RenderMode::Offscreen || width < 1 || height < 1) return;
  graphics_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  options_.width = width;
  options_.height = height;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (renderer_) {
    graphics_ = std::make_unique<Graphics>(renderer_, surface_);
    graphics_->SetFastPaths(options_.fastPaths);
  } else {
    Log::Error(std::string("The offscreen target could not be made: ") + SDL_GetError());
  }
  framesDrawn_ = 0;
  UpdateSizes();
}

void RenderModule::SetFastPaths(bool on) {
  options_.fastPaths = on;
  if (graphics_) graphics_->SetFastPaths(on);
}

void RenderModule::UpdateSizes() {
  int w = options_.width;
  int h = options_.height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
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
    const int gh = std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * kReferenceHeight / kReferenceWidth)));
    area_ = {0, static_cast<float>((h - gh) / 2), static_cast<float>(w), static_cast<float>(gh)};
  }
  if (options_.mode != RenderMode::None) {
    Screen::SetSize(static_cast<int>(area_.width), static_cast<int>(area_.height));
  } else {
    Screen::SetSize(options_.width, options_.height);
  }
  if (pump_ && window_) {
    int ww = 0, wh = 0;
    window_->GetSize(ww, wh);
    PointerMapping m;
    m.windowWidth = static_cast<float>(ww);
    m.windowHeight = static_cast<float>(wh);
    m.outputWidth = static_cast<float>(w);
    m.outputHeight = static_cast<float>(h);
    m.area = area_;
    pump_->SetMapping(m);
  }
}

void RenderModule::PollInput() {
  if (pump_) pump_->Poll(Engine::Current());
  if (window_ && window_->TakeExposed()) redraw_ = true;
  if (options_.mode == RenderMode::Window) UpdateSizes();
}

bool RenderModule::EnsureFrameTexture() {
  if (frame_ && frameW_ == outputW_ && frameH_ == outputH_) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW_, outputH_);
  frameW_ = outputW_;
  frameH_ = outputH_;
  if (!frame_) {
    Log::Error(std::string("The window's frame could not be made: ") + SDL_GetError());
    return false;
  }
  return true;
}

void RenderModule::Clear(const std::vector<Camera*>& cameras, const int* limit) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The first camera fills its viewport anyway: when that is the whole game area, clearing it
  // first would fill every pixel twice.
  const bool covered = options_.fastPaths && !cameras.empty() &&
                       cameras.front()->clearFlags() == CameraClearFlags::SolidColor &&
                       cameras.front()->pixelRect().width >= area_.width &&
                       cameras.front()->pixelRect().height >= area_.height;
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
  const SDL_Rect game = Snap(area_);
  const SDL_Rect bars[4] = {{0, 0, outputW_, game.y},
                            {0, game.y + game.h, outputW_, outputH_ - game.y - game.h},
                            {0, game.y, game.x, game.h},
                            {game.x + game.w, game.y, outputW_ - game.x - game.w, game.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

// With skipUnchangedFrames, a frame after one that changed little first goes through a dry
// pass that only sums what would be drawn, renderer by renderer. When that equals what the
// output shows, nothing is drawn or presented; when a few renderers changed, only the box
// around their old and new places is drawn again (the rest of the frame stays as it was).
// After a big change (the camera moved, things came or went) frames are drawn whole straight
// away, and the sums come with the drawing.
void RenderModule::Render() {
  presentedLast_ = false;
  if (!renderer_) return;
  const int64_t frame = Time::frameCount();
  graphics_->SetFrame(frame);
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::allCameras()) {
    const Rect pr = camera->pixelRect();
    if (pr.width > 0 && pr.height > 0) cameras.push_back(camera);
  }
  drawList_.Build(cameras);
  // A new frame texture holds nothing yet.
  if (options_.mode == RenderMode::Window && (frameW_ != outputW_ || frameH_ != outputH_)) redraw_ = true;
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
  if (options_.mode == RenderMode::Window) {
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
  box[0] = std::max(box[0], 0);
  box[1] = std::max(box[1], 0);
  box[2] = std::min(box[2], outputW_);
  box[3] = std::min(box[3], outputH_);
  // Nothing to point at (the change lies outside every part), or most of the frame anyway.
  if (box[2] <= box[0] || box[3] <= box[1]) return false;
  const int64_t area = static_cast<int64_t>(box[2] - box[0]) * (box[3] - box[1]);
  return area * 2 < static_cast<int64_t>(outputW_) * outputH_;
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
  graphics_->Sign((static_cast<uint64_t>(outputW_) << 32) | static_cast<uint32_t>(outputH_));
  graphics_->ClearClip();
  if (!graphics_->dry()) Clear(cameras, limit);

  drawnCount_ = 0;
  culledCount_ = drawList_.culledCount();
  // An opaque draw over the whole game area (a fade at black) hides everything before it:
  // that is not drawn at all.
  const size_t hiding = options_.fastPaths ? HidingOverlay() : overlays_.size();
  const bool hidden = hiding < overlays_.size();
  for (size_t i = 0; i < cameras.size() && !hidden; ++i) {
    Camera* camera = cameras[i];
    const Rect pr = camera->pixelRect();
    const Rect viewport{area_.x + pr.x, area_.y + area_.height - pr.y - pr.height, pr.width, pr.height};
    graphics_->BeginCamera(*camera, viewport);
    if (camera->clearFlags() == CameraClearFlags::SolidColor) {
      graphics_->BeginItem();
      graphics_->FillBackground(viewport, camera->backgroundColor());
      parts_.push_back({camera, static_cast<int>(i), graphics_->EndItem()});
    }
    for (const DrawList::Item& item : drawList_.world())
      if (drawList_.Sees(item, static_cast<int>(i))) Draw(item.renderer, static_cast<int>(i), frame, limit);
  }

  graphics_->BeginScreen(area_);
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
    const bool covers = r.x <= 0 && r.y <= 0 && r.xMax() >= area_.width && r.yMax() >= area_.height;
    if (covers && d.tint.a >= 1.0f && (!d.texture || d.texture->opaque())) return i;
  }
  return overlays_.size();
}

void RenderModule::Present() {
  if (options_.mode == RenderMode::Window) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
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

std::shared_ptr<Texture> RenderModule::ReadFrame() const {
  if (!renderer_ || framesDrawn_ == 0) return nullptr;
  SDL_Surface* copy = nullptr;
  if (surface_) {
    copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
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
  const int ox = static_cast<int>(area_.x) + x;
  const int oy = static_cast<int>(area_.y + area_.height) - 1 - y;
  if (!renderer_ || ox < 0 || oy < 0 || ox >= outputW_ || oy >= outputH_) return Color::clear();
  if (surface_) {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + oy * surface_->pitch;
    const Uint32 px = reinterpret_cast<const Uint32*>(row)[ox];
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
  }
  auto frame = ReadFrame();
  return frame ? frame->GetPixel(ox, outputH_ - 1 - oy) : Color::clear();
}

}  // namespace wobu

/*
 * Draws sprites, textures and shapes through an SDL renderer or, given a direct target surface,
 * partly with the software blitter. BeginCamera or BeginScreen sets the 2D transform and clip,
 * which the draw calls then use to carry their coordinates to output pixels. A draw first mixes
 * its inputs into a running signature and widens the current item's box; in a dry run it stops
 * there. Otherwise it fetches a cached upload of its image and paints. A camera's background may
 * wait unfilled, so drawing code calls Settle before it paints, unless the image itself takes care
 * of the background.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

namespace wobu {
namespace {

// Longest side of a rasterized vector image, in pixels; larger scales are cut down to it in
// AcquireVector.
constexpr int kMaxRasterSide = 4096;
// Makes a bucket non-negative for the key: VectorBucket gives -40..40, stored as 4056..4136, which
// fits the 13 low bits.
constexpr int kBucketBias = 4096;

// The negated test also sends NaN to 0, which a plain v <= 0 would let through to lround.
uint8_t Byte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

SDL_BlendMode ToSdl(BlendMode m) {
  switch (m) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Raster keys have zero in the low 13 bits and vector keys never do, so a texture and a vector
// image with the same id get different entries in uploads_.
uint64_t RasterKey(uint64_t textureId) { return textureId << 13; }
uint64_t VectorKey(uint64_t imageId, int bucket) {
  return (imageId << 13) | static_cast<uint64_t>(bucket + kBucketBias);
}

// The result depends on the order of the values as well as on the values, so the same draws in
// another order give another signature.
uint64_t Mixed(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

// Null without a current engine, so the overlay calls can be made at any time and then do nothing.
RenderModule* CurrentModule() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().GetModule<RenderModule>();
}

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* directTarget) : renderer_(renderer), direct_(directTarget) {}

// The textures belong to renderer_, which must therefore still exist when this runs.
Graphics::~Graphics() {
  for (auto& [key, up] : uploads_) Release(up);
}

// Clears both pointers after freeing, so releasing the same upload twice does no harm.
void Graphics::Release(Upload& up) {
  if (up.texture) SDL_DestroyTexture(up.texture);
  if (up.pixels) SDL_FreeSurface(up.pixels);
  up.texture = nullptr;
  up.pixels = nullptr;
}

void Graphics::BeginSignature() { signature_ = 0x6a09e667f3bcc908ull; }

void Graphics::Sign(uint64_t value) { signature_ = Mixed(signature_, value); }

// Signs the bit patterns, not the values: 0.0 and -0.0 compare equal but sign differently, which
// can only cause a needless difference.
void Graphics::SignFloats(const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    uint32_t bits = 0;
    std::memcpy(&bits, &values[i], 4);
    Sign(bits);
  }
}

// Parks the frame's signature and starts a separate one for the item. Items cannot nest, since a
// second BeginItem would overwrite the parked value. The box starts inside out, so the first Touch
// sets all four sides and an item that touches nothing keeps an empty box.
void Graphics::BeginItem() {
  frameSignature_ = signature_;
  signature_ = 0x3c6ef372fe94f82bull;
  itemBox_[0] = itemBox_[1] = 1 << 30;
  itemBox_[2] = itemBox_[3] = -(1 << 30);
}

// Folds the whole item into the frame's signature as a single value, which lets AddItem repeat
// that step later without the item's draws.
Graphics::Item Graphics::EndItem() {
  Item item;
  item.signature = signature_;
  std::memcpy(item.box, itemBox_, sizeof(item.box));
  signature_ = Mixed(frameSignature_, item.signature);
  return item;
}

// Mixes exactly as EndItem does: a kept item added here leaves the frame with the same signature
// as drawing it again would.
void Graphics::AddItem(const Item& item) { signature_ = Mixed(signature_, item.signature); }

// Grows the item's box by an area in output pixels. An area from 10.2 to 19.5 becomes 9 to 21
// before clipping. The negated comparisons drop NaN as well as reversed areas.
void Graphics::Touch(float x0, float y0, float x1, float y1) {
  if (!(x0 <= x1) || !(y0 <= y1)) return;
  // Whole pixels and one more all round: snapping and sampling may reach that far.
  auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1.0f, -1e8f, 1e8f)); };
  auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 1.0f, -1e8f, 1e8f)); };
  // Clips to openClip_, which leaves out the limit: the box tells where the item would draw in a
  // full frame, whatever part is being repainted now.
  const int bx0 = std::max(lo(x0), openClip_[0]), by0 = std::max(lo(y0), openClip_[1]);
  const int bx1 = std::min(hi(x1), openClip_[2]), by1 = std::min(hi(y1), openClip_[3]);
  if (bx1 <= bx0 || by1 <= by0) return;
  itemBox_[0] = std::min(itemBox_[0], bx0);
  itemBox_[1] = std::min(itemBox_[1], by0);
  itemBox_[2] = std::max(itemBox_[2], bx1);
  itemBox_[3] = std::max(itemBox_[3], by1);
}

// Carries all four corners over, since under a turn or a mirroring any of them can be the
// outermost one.
void Graphics::TouchQuad(const float* f, Rect rect) {
  const float xs[2] = {rect.x, rect.xMax()}, ys[2] = {rect.y, rect.yMax()};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (float lx : xs)
    for (float ly : ys) {
      const float x = f[0] * lx + f[1] * ly + f[4], y = f[2] * lx + f[3] * ly + f[5];
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  Touch(x0, y0, x1, y1);
}

// Restricts painting to a box of output pixels given as left, top, right, bottom; null lifts it.
// The clip is applied again at once so that the limit holds for the next draw without touching the
// clip stack.
void Graphics::SetLimit(const int* box) {
  limited_ = box != nullptr;
  if (box) std::memcpy(limit_, box, sizeof(limit_));
  ApplyClip();
}

// Signs what decides the look of a quad: image and version, transform, rectangle, uv, tint, blend
// mode and clip. It takes openClip_ and not the limited clip, so a partial repaint signs the same
// as a full one. DrawTriangles passes touch as false because it touches its vertices itself.
void Graphics::SignQuad(uint64_t key, uint64_t version, const float* affine, Rect rect, Rect uv, Color tint,
                        bool touch) {
  if (touch) TouchQuad(affine, rect);
  Sign(key);
  Sign(version);
  SignFloats(affine, 6);
  const float look[12] = {rect.x, rect.y, rect.width, rect.height, uv.x, uv.y, uv.width, uv.height,
                          tint.r, tint.g, tint.b, tint.a};
  SignFloats(look, 12);
  Sign(static_cast<uint64_t>(blend_));
  // Two ints go into one value; the step through uint32_t keeps a negative one from spreading its
  // sign bits over the other half.
  Sign((static_cast<uint64_t>(static_cast<uint32_t>(openClip_[0])) << 32) | static_cast<uint32_t>(openClip_[1]));
  Sign((static_cast<uint64_t>(static_cast<uint32_t>(openClip_[2])) << 32) | static_cast<uint32_t>(openClip_[3]));
}

// SDL may hold back its drawing commands. The software blitter writes to the surface directly, so
// earlier commands must be carried out first or they would later paint over its pixels.
void Graphics::FlushQueued() {
  // Cheap when nothing is queued.
  SDL_RenderFlush(renderer_);
}

// ---- spaces ----

void Graphics::FillBackground(Rect r, Color bg) {
  // The background's alpha is left out, since Settle fills with an opaque colour.
  const float look[7] = {r.x, r.y, r.width, r.height, bg.r, bg.g, bg.b};
  Sign(0xbac6);
  SignFloats(look, 7);
  Touch(r.x, r.y, r.xMax(), r.yMax());
  if (dry_) return;
  // Only one background can wait, so one left from an earlier call is filled before its fields are
  // overwritten.
  Settle();
  int x0 = static_cast<int>(std::lround(r.x));
  int y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.xMax()));
  int y1 = static_cast<int>(std::lround(r.yMax()));
  // Settle turns the clip off for its fill, so the limit has to be cut into the rectangle itself
  // here.
  if (limited_) {
    x0 = std::max(x0, limit_[0]);
    y0 = std::max(y0, limit_[1]);
    x1 = std::min(x1, limit_[2]);
    y1 = std::min(y1, limit_[3]);
  }
  backgroundRect_[0] = x0;
  backgroundRect_[1] = y0;
  backgroundRect_[2] = std::max(x1 - x0, 0);
  backgroundRect_[3] = std::max(y1 - y0, 0);
  backgroundColor_[0] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(bg.r) * 255));
  backgroundColor_[1] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(bg.g) * 255));
  backgroundColor_[2] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(bg.b) * 255));
  backgroundPending_ = true;
  // Without fast_ nothing is postponed: the fill happens now and Covers never finds a waiting
  // background.
  if (!fast_) Settle();
}

// Fills the waiting background, if there is one. It must run before anything is painted over that
// area, or the late fill would wipe the drawing out. The flag is cleared first, so further calls
// cost only a test.
void Graphics::Settle() {
  if (!backgroundPending_) return;
  backgroundPending_ = false;
  const SDL_Rect r{backgroundRect_[0], backgroundRect_[1], backgroundRect_[2], backgroundRect_[3]};
  // The background ignores the clip, as a camera's clear does.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // No blending: the fill replaces whatever the target held before.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, backgroundColor_[0], backgroundColor_[1], backgroundColor_[2], 255);
  SDL_RenderFillRect(renderer_, &r);
  const SDL_Rect clip{clipX_, clipY_, clipW_, clipH_};
  // A width of 1 << 20 is ClearClip's mark for no clip; the renderer's clip then stays off.
  if (clipW_ < (1 << 20)) SDL_RenderSetClipRect(renderer_, &clip);
}

// Tells whether a draw, after clipping, hides the waiting background fully or, with `exactly`,
// fills precisely its rectangle. For a background of 0..100 both ways and a clip of the same size,
// a draw over -5..120 is cut to 0..100 and passes both tests; with a clip starting at 10 it fails
// both.
bool Graphics::Covers(int x0, int y0, int x1, int y1, bool exactly) const {
  if (!backgroundPending_) return false;
  // Everything drawn lies inside the clip: the part of the background a draw covers is its
  // rectangle clipped.
  const int cx0 = std::max(x0, clipX_), cy0 = std::max(y0, clipY_);
  const int cx1 = std::min(x1, clipX_ + clipW_), cy1 = std::min(y1, clipY_ + clipH_);
  const int* b = backgroundRect_;
  if (exactly) return cx0 == b[0] && cy0 == b[1] && cx1 == b[0] + b[2] && cy1 == b[1] + b[3];
  return cx0 <= b[0] && cy0 <= b[1] && cx1 >= b[0] + b[2] && cy1 >= b[1] + b[3];
}

// Builds the map from world to output pixels: the camera's position lands in the viewport's
// centre, its rotation is undone, and y is turned over because output rows run downwards. Only
// position and angle are read from its matrix, so a scaled camera object does not zoom. Blend mode
// and clip stack start afresh.
void Graphics::BeginCamera(const Camera& camera, Rect viewport) {
  Settle();
  camera_ = &camera;
  screenSpace_ = false;
  const Matrix4x4& m = camera.transform()->localToWorldMatrix();
  const Vector3 p = m.GetPosition();
  // The matrix is indexed column first, so these are the y and x parts of the camera's local x
  // axis.
  const float angle = std::atan2(m.m[0][1], m.m[0][0]);
  // Pixels per world unit; orthographicSize is half the view's height. A viewport 1080 pixels high
  // with size 5 gives 1080 / 10 = 108.
  const float k = viewport.height / (2.0f * camera.orthographicSize());
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float cx = viewport.x + viewport.width * 0.5f;
  const float cy = viewport.y + viewport.height * 0.5f;
  a_ = k * c;
  c_ = k * s;
  b_ = k * s;
  d_ = -k * c;
  tx_ = cx - (a_ * p.x + c_ * p.y);
  ty_ = cy - (b_ * p.x + d_ * p.y);
  unitPixels_ = k;
  blend_ = BlendMode::Alpha;
  SetClipOutput(viewport);
}

// Screen space has its origin at the area's lower left corner with y upwards, one unit to a pixel:
// in an area at 0 that is 600 high, y = 0 lands on output row 600 and y = 600 on row 0.
void Graphics::BeginScreen(Rect area) {
  Settle();
  camera_ = nullptr;
  screenSpace_ = true;
  a_ = 1;
  b_ = 0;
  c_ = 0;
  d_ = -1;
  tx_ = area.x;
  ty_ = area.y + area.height;
  unitPixels_ = 1;
  blend_ = BlendMode::Alpha;
  SetClipOutput(area);
}

// Replaces the base clip and drops all pushed ones, so pushes must not be left open across a
// change of camera or space.
void Graphics::SetClipOutput(Rect outputRect) {
  baseClip_ = outputRect;
  clips_.clear();
  ApplyClip();
}

// Opens the clip up to the limit, if one is set. baseClip_ is kept, so the next ApplyClip, such as
// from SetLimit or PushClipRect, clips to a rectangle again.
void Graphics::ClearClip() {
  clips_.clear();
  openClip_[0] = openClip_[1] = 0;
  openClip_[2] = openClip_[3] = 1 << 20;
  if (limited_) {
    const SDL_Rect clip{limit_[0], limit_[1], std::max(limit_[2] - limit_[0], 0), std::max(limit_[3] - limit_[1], 0)};
    SDL_RenderSetClipRect(renderer_, &clip);
    clipX_ = clip.x;
    clipY_ = clip.y;
    clipW_ = clip.w;
    clipH_ = clip.h;
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipX_ = 0;
  clipY_ = 0;
  clipW_ = 1 << 20;
  clipH_ = 1 << 20;
}

// Puts the innermost clip into effect, in two forms: openClip_ without the limit for signatures
// and boxes, clipX_ to clipH_ with it for painting.
void Graphics::ApplyClip() {
  const Rect r = clips_.empty() ? baseClip_ : clips_.back();
  const int x0 = static_cast<int>(std::lround(r.x));
  const int y0 = static_cast<int>(std::lround(r.y));
  // Rounds the far edge, not the width, so neighbouring clips meet without a gap: x 10.4 with
  // width 5.2 gives 10 to 16, and a clip starting at 15.6 also begins at 16.
  const int x1 = static_cast<int>(std::lround(r.x + r.width));
  const int y1 = static_cast<int>(std::lround(r.y + r.height));
  openClip_[0] = x0;
  openClip_[1] = y0;
  openClip_[2] = std::max(x1, x0);
  openClip_[3] = std::max(y1, y0);
  int cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
  if (limited_) {
    cx0 = std::max(cx0, limit_[0]);
    cy0 = std::max(cy0, limit_[1]);
    cx1 = std::min(cx1, limit_[2]);
    cy1 = std::min(cy1, limit_[3]);
  }
  // Where clip and limit do not meet the size would be negative; 0 makes it an empty clip.
  SDL_Rect clip{cx0, cy0, std::max(cx1 - cx0, 0), std::max(cy1 - cy0, 0)};
  SDL_RenderSetClipRect(renderer_, &clip);
  clipX_ = clip.x;
  clipY_ = clip.y;
  clipW_ = clip.w;
  clipH_ = clip.h;
}

// Takes a rectangle in the current space and clips to its bounding box in the output, so under a
// turned camera the clip is larger than the rectangle. It is cut with the clip around it: a nested
// clip can only shrink, and one lying wholly outside gets size 0.
void Graphics::PushClipRect(Rect rect) {
  const Vector2 c[4] = {ToOutput({rect.x, rect.y}), ToOutput({rect.xMax(), rect.y}), ToOutput({rect.x, rect.yMax()}),
                        ToOutput({rect.xMax(), rect.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  const Rect top = clips_.empty() ? baseClip_ : clips_.back();
  const float ix0 = std::max(x0, top.x);
  const float iy0 = std::max(y0, top.y);
  const float ix1 = std::min(x1, top.xMax());
  const float iy1 = std::min(y1, top.yMax());
  clips_.push_back({ix0, iy0, std::max(ix1 - ix0, 0.0f), std::max(iy1 - iy0, 0.0f)});
  ApplyClip();
}

// An extra pop is only logged; the base clip is not on the stack and cannot be popped.
void Graphics::PopClipRect() {
  if (clips_.empty()) {
    Log::Warning("PopClipRect without a matching PushClipRect.");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

// ---- uploads ----

bool Graphics::Fill(Upload& up, SDL_Surface* surface, const std::string& name) {
  // Takes over `surface`: it ends up in the upload or is freed, on failure too, so callers must
  // not use it afterwards.
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // Also reached when the conversion failed, as null differs from the surface.
  if (argb != surface) SDL_FreeSurface(surface);
  if (!argb) {
    Log::Error("The image " + name + " could not be prepared for drawing: " + SDL_GetError());
    return false;
  }
  up.pixels = argb;
  up.width = argb->w;
  up.height = argb->h;
  // Decided once per raster: which runs are transparent, opaque or in between.
  up.runs = PixelRuns::Scan(argb);
  up.opaque = up.runs.opaque();
  if (!direct_) {
    // Only the software blitter reads the runs, so without a direct target they are dropped once
    // the opaque flag has been taken from them.
    up.runs = PixelRuns();
    // Drawing through SDL only: the renderer keeps the pixels.
    const bool ok = GpuTexture(up) != nullptr;
    // The texture has its own copy by now. With pixels null, later draws of this upload take the
    // SDL paths in Quad.
    SDL_FreeSurface(up.pixels);
    up.pixels = nullptr;
    if (!ok) Log::Error("The image " + name + " could not be uploaded: " + SDL_GetError());
    return ok;
  }
  return true;
}

// Makes the SDL texture when a draw first needs it. With a direct target most images can do
// without one, as the blitter reads their pixels; a failed attempt leaves it null and is repeated
// at the next call.
SDL_Texture* Graphics::GpuTexture(Upload& up) {
  if (up.texture || !up.pixels) return up.texture;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, up.width, up.height);
  if (t && SDL_UpdateTexture(t, nullptr, up.pixels->pixels, up.pixels->pitch) != 0) {
    // A texture whose pixels could not be written would show arbitrary content, so it is
    // discarded.
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  up.texture = t;
  return t;
}

// Finds the upload of a texture or makes it. The pointer leads into uploads_ and must not be kept
// across a Sweep or a later Acquire of the same texture, which may drop the entry.
Graphics::Upload* Graphics::Acquire(const Texture& texture) {
  const uint64_t key = RasterKey(texture.id());
  auto it = uploads_.find(key);
  // The texture's content has changed since the upload, so the old copy goes and a new one is made
  // below.
  if (it != uploads_.end() && it->second.version != texture.version()) {
    Release(it->second);
    uploads_.erase(it);
    it = uploads_.end();
  }
  if (it == uploads_.end()) {
    // Converts into a new surface even when the format already fits, because Fill takes over what
    // it is given and the texture needs its own.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(texture.surface(), SDL_PIXELFORMAT_ARGB8888, 0);
    Upload up;
    if (!copy || !Fill(up, copy, texture.name())) return nullptr;
    up.version = texture.version();
    up.source = texture.weak_from_this();
    it = uploads_.emplace(key, std::move(up)).first;
  }
  // Marks the entry as used in this frame, which is what Sweep counts idle time from.
  it->second.lastUsed = frame_;
  return &it->second;
}

// Keeps one raster per image and size bucket, so a smoothly growing image is rasterized anew only
// when it enters another bucket.
Graphics::Upload* Graphics::AcquireVector(const std::shared_ptr<VectorImage>& image, int bucket) {
  const uint64_t key = VectorKey(image->id(), bucket);
  auto it = uploads_.find(key);
  if (it == uploads_.end()) {
    // Four buckets double the size: bucket 4 is scale 2, bucket -4 is 0.5 and bucket 1 about 1.19.
    float scale = std::exp2(static_cast<float>(bucket) / 4.0f);
    const float longest = std::max(image->width(), image->height()) * scale;
    // An image 1000 pixels long at scale 8 would need 8000; the scale drops to 8 * 4096 / 8000 =
    // 4.096, and drawing stretches the raster the rest of the way.
    if (longest > kMaxRasterSide) scale *= kMaxRasterSide / longest;
    const int height = std::max(1, static_cast<int>(std::lround(image->height() * scale)));
    SDL_Surface* s = image->Rasterize(height);
    if (!s) return nullptr;  // logged by the image, once
    Upload up;
    if (!Fill(up, s, image->name())) return nullptr;
    up.source = image->weak_from_this();
    up.vector = true;
    up.imageId = image->id();
    it = uploads_.emplace(key, std::move(up)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

// Drops uploads whose image is gone and those unused for more than maxIdleFrames: with 60, one
// last used in frame 100 survives frame 160 and goes in 161. The weak source keeps no image alive.
void Graphics::Sweep(int64_t frame, int64_t maxIdleFrames) {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.expired() || frame - it->second.lastUsed > maxIdleFrames) {
      Release(it->second);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

int Graphics::rasterUploadCount() const {
  int n = 0;
  for (const auto& [key, up] : uploads_)
    if (!up.vector) ++n;
  return n;
}

std::vector<int> Graphics::VectorRasterHeights(const VectorImage& image) const {
  std::vector<int> out;
  for (const auto& [key, up] : uploads_)
    if (up.vector && up.imageId == image.id()) out.push_back(up.height);
  // Sorted so that the answer does not depend on the order of uploads_.
  std::sort(out.begin(), out.end());
  return out;
}

Rect Graphics::WorldBox(const Matrix4x4& m, Rect local) {
  const Vector3 c[4] = {m.MultiplyPoint({local.x, local.y, 0}), m.MultiplyPoint({local.xMax(), local.y, 0}),
                        m.MultiplyPoint({local.x, local.yMax(), 0}), m.MultiplyPoint({local.xMax(), local.yMax(), 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rounds the scale up, so the raster is normally at least as large as the drawing and gets shrunk
// rather than blown up. Scale 1.1 gives 4 * 0.1375 = 0.55 and so bucket 1. Zero, negative and NaN
// scales get the smallest bucket.
int Graphics::VectorBucket(float scale) {
  if (!(scale > 0.0f)) return -40;
  // Quarter octaves; the small slack keeps an exact 1:1 or 1:2 draw in its own bucket.
  const int k = static_cast<int>(std::ceil(4.0f * std::log2(scale) - 1e-3f));
  return std::clamp(k, -40, 40);
}

// ---- drawing ----

void Graphics::Compose(const Matrix4x4& m, float* o) const {
  // Joins an object's matrix with the current space into six numbers: x' = o[0] x + o[1] y + o[4]
  // and y' = o[2] x + o[3] y + o[5]. The matrix is read column first, and z plays no part.
  o[0] = a_ * m.m[0][0] + c_ * m.m[0][1];  // x' per local x
  o[1] = a_ * m.m[1][0] + c_ * m.m[1][1];  // x' per local y
  o[2] = b_ * m.m[0][0] + d_ * m.m[0][1];  // y' per local x
  o[3] = b_ * m.m[1][0] + d_ * m.m[1][1];  // y' per local y
  o[4] = a_ * m.m[3][0] + c_ * m.m[3][1] + tx_;
  o[5] = b_ * m.m[3][0] + d_ * m.m[3][1] + ty_;
}

// SDL keeps a blend mode per texture and another for untextured drawing; null selects the latter.
void Graphics::ApplyBlend(SDL_Texture* texture) {
  if (texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(blend_));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
  }
}

// Paints a local rectangle by one of three ways: upright quads as a snapped copy or fill, other
// quads with pixels at hand through the affine blitter, and the rest as two SDL triangles. A null
// upload means plain colour. The waiting background is settled on each way that paints, just
// before painting.
void Graphics::Quad(Upload* up, const float* f, Rect rect, Rect uv, Color tint) {
  // Zero alpha is invisible in the other modes, but multiplying still changes what is below.
  if (tint.a <= 0.0f && blend_ != BlendMode::Multiply) return;
  const SDL_Color col = ToSdl(tint);
  constexpr float kEps = 1e-4f;
  // Far off-screen corners (a huge zoom) would overflow whole pixels; the general path clamps.
  constexpr float kFar = 1e7f;
  const bool near = std::fabs(f[0] * rect.x + f[4]) < kFar && std::fabs(f[0] * rect.xMax() + f[4]) < kFar &&
                    std::fabs(f[3] * rect.y + f[5]) < kFar && std::fabs(f[3] * rect.yMax() + f[5]) < kFar;
  // f[3] is negative for an unmirrored quad, because local y runs up and output y down.
  if (near && std::fabs(f[1]) < kEps && std::fabs(f[2]) < kEps && f[0] > 0.0f && f[3] < 0.0f) {
    // Axis-aligned and not mirrored: a plain copy, snapped to whole pixels so a 1:1 draw stays a blit.
    const int x0 = static_cast<int>(std::lround(f[0] * rect.x + f[4]));
    const int x1 = static_cast<int>(std::lround(f[0] * rect.xMax() + f[4]));
    // The local top edge yMax becomes the upper output row, for the same reason.
    const int y0 = static_cast<int>(std::lround(f[3] * rect.yMax() + f[5]));
    const int y1 = static_cast<int>(std::lround(f[3] * rect.y + f[5]));
    // Edges that round to the same pixel leave nothing to draw: 10.1 to 10.4 gives 10 to 10.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (!up) {
      Settle();
      if (direct_ && fast_ && blend_ == BlendMode::Alpha) {
        FlushQueued();
        const uint8_t color[4] = {col.r, col.g, col.b, col.a};
        SoftwareFill(direct_, {dst.x, dst.y, dst.w, dst.h}, {clipX_, clipY_, clipW_, clipH_}, color);
        return;
      }
      ApplyBlend(nullptr);
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRect(renderer_, &dst);
      return;
    }
    // Turns uv into source pixels. v counts from the bottom and rows from the top: in an image 64
    // high, v from 0.25 to 0.75 takes rows 16 to 48.
    const int sx0 = static_cast<int>(std::lround(uv.x * up->width));
    const int sx1 = static_cast<int>(std::lround(uv.xMax() * up->width));
    const int sy0 = static_cast<int>(std::lround((1.0f - uv.yMax()) * up->height));
    const int sy1 = static_cast<int>(std::lround((1.0f - uv.y) * up->height));
    // A piece smaller than a source pixel can round to nothing here; it goes on to the general
    // ways below.
    if (sx1 > sx0 && sy1 > sy0) {
      // The waiting background is never filled under an opaque image that covers it.
      const bool hides =
          fast_ && up->opaque && col.a == 255 && blend_ == BlendMode::Alpha && Covers(x0, y0, x1, y1, false);
      if (direct_ && up->pixels) {
        // Nor under an image drawn over exactly its rectangle: that blends over its colour.
        uint32_t under = 0;
        const uint32_t* over = nullptr;
        if (hides) {
          backgroundPending_ = false;
        } else if (fast_ && blend_ == BlendMode::Alpha && Covers(x0, y0, x1, y1, true)) {
          backgroundPending_ = false;
          // The background colour as an opaque ARGB pixel, handed to the blitter to blend over in
          // place of what the target holds.
          under = 0xff000000u | (uint32_t{backgroundColor_[0]} << 16) | (uint32_t{backgroundColor_[1]} << 8) |
                  backgroundColor_[2];
          over = &under;
        }
        // Does nothing if the background was dealt with above. Otherwise it queues the fill, and
        // the flush then brings it to the surface before the blitter writes there.
        Settle();
        FlushQueued();
        const uint8_t mod[4] = {col.r, col.g, col.b, col.a};
        SoftwareBlit(up->pixels, fast_ ? &up->runs : nullptr, {sx0, sy0, sx1 - sx0, sy1 - sy0}, direct_,
                     {dst.x, dst.y, dst.w, dst.h}, {clipX_, clipY_, clipW_, clipH_}, mod, blend_, over);
        return;
      }
      SDL_Texture* texture = GpuTexture(*up);
      // The background is given up only once there is a texture to hide it; if there is none, it
      // is still filled below.
      if (hides && texture) backgroundPending_ = false;
      Settle();
      if (!texture) return;
      ApplyBlend(texture);
      // An opaque image under an opaque tint covers what is below: no blending needed.
      if (fast_ && up->opaque && col.a == 255 && blend_ == BlendMode::Alpha)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
      // Uploads are shared by all draws of an image, so the tint is set each time and never taken
      // over from the draw before.
      SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(texture, col.a);
      SDL_RenderCopy(renderer_, texture, &src, &dst);
      return;
    }
  }
  Settle();
  if (up && direct_ && up->pixels) {
    // Turned, mirrored or sheared: the local quad's source pixels carried straight to the output.
    const float su0 = uv.x * up->width, sw = uv.width * up->width;
    const float sv0 = (1.0f - uv.yMax()) * up->height, sh = uv.height * up->height;
    if (sw <= 0 || sh <= 0) return;
    // Local units per source pixel: a rectangle 2 units wide drawn from 64 pixels gives 1/32.
    const float kx = rect.width / sw, ky = rect.height / sh;
    // The local point where source pixel 0, 0 would lie, even if the piece begins further in.
    const float ox = rect.x - su0 * kx, oy = rect.yMax() + sv0 * ky;
    // Source pixel to output in one step: pixel to local, with y turned over since rows run down,
    // then local to output by f.
    const float m[6] = {f[0] * kx, -f[1] * ky, f[2] * kx, -f[3] * ky, f[0] * ox + f[1] * oy + f[4],
                        f[2] * ox + f[3] * oy + f[5]};
    const PixelRect from{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)),
                         static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    FlushQueued();
    const uint8_t mod[4] = {col.r, col.g, col.b, col.a};
    SoftwareBlitAffine(up->pixels, fast_ ? &up->runs : nullptr, from, direct_, m, {clipX_, clipY_, clipW_, clipH_},
                       mod, blend_);
    return;
  }
  SDL_Texture* texture = up ? GpuTexture(*up) : nullptr;
  if (up && !texture) return;
  ApplyBlend(texture);
  if (texture) {
    // Geometry takes its tint from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_Vertex v[4];
  const float lx[4] = {rect.x, rect.xMax(), rect.xMax(), rect.x};
  const float ly[4] = {rect.y, rect.y, rect.yMax(), rect.yMax()};
  const float u[4] = {uv.x, uv.xMax(), uv.xMax(), uv.x};
  const float w[4] = {uv.y, uv.y, uv.yMax(), uv.yMax()};
  for (int i = 0; i < 4; ++i) {
    v[i].position = {f[0] * lx[i] + f[1] * ly[i] + f[4], f[2] * lx[i] + f[3] * ly[i] + f[5]};
    v[i].color = col;
    // SDL's texture coordinates count from the top, so v is turned over.
    v[i].tex_coord = {u[i], 1.0f - w[i]};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// Signs and draws a sprite. A flip negates one column of the transform and leaves the offset
// alone, so the sprite mirrors about its local origin and not about the middle of its bounds.
void Graphics::DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color tint, bool flipX, bool flipY) {
  float f[6];
  Compose(localToWorld, f);
  if (flipX) {
    f[0] = -f[0];
    f[2] = -f[2];
  }
  if (flipY) {
    f[1] = -f[1];
    f[3] = -f[3];
  }
  const Rect local = sprite.localBounds();
  Rect uv{0, 0, 1, 1};
  if (sprite.isVector()) {
    const auto& image = sprite.vectorImage();
    // The scale (drawn pixels over natural pixels) decides the raster's size bucket.
    const float perUnitX = std::sqrt(f[0] * f[0] + f[2] * f[2]);
    const float perUnitY = std::sqrt(f[1] * f[1] + f[3] * f[3]);
    // The larger of the two axes counts, so a stretched image stays sharp. At 200 output pixels
    // per unit and 100 pixelsPerUnit the scale is 2, which is bucket 4.
    const float scale = std::max(perUnitX, perUnitY) / sprite.pixelsPerUnit();
    if (!(scale > 0.0f)) return;
    const int bucket = VectorBucket(scale);
    // The bucket is part of the key, so a change of raster size changes the signature too.
    SignQuad(VectorKey(image->id(), bucket), 0, f, local, uv, tint);
    if (dry_) return;
    if (Upload* t = AcquireVector(image, bucket)) Quad(t, f, local, uv, tint);
    return;
  }
  const Texture& tex = *sprite.texture();
  const Rect r = sprite.rect();
  // The sprite's rect is in pixels of its texture; dividing by the texture's size gives uv in
  // 0..1.
  uv = {r.x / tex.width(), r.y / tex.height(), r.width / tex.width(), r.height / tex.height()};
  SignQuad(RasterKey(tex.id()), tex.version(), f, local, uv, tint);
  if (dry_) return;
  if (Upload* t = Acquire(tex)) Quad(t, f, local, uv, tint);
}

// The general textured rectangle, to which the simpler calls below lead. A null texture draws
// plain colour, while a texture whose upload fails draws nothing.
void Graphics::DrawTexture(const Texture* texture, const Matrix4x4& localToWorld, Rect rect, Rect uv, Color tint) {
  float f[6];
  Compose(localToWorld, f);
  SignQuad(texture ? RasterKey(texture->id()) : 0, texture ? texture->version() : 0, f, rect, uv, tint);
  if (dry_) return;
  Upload* t = nullptr;
  if (texture) {
    t = Acquire(*texture);
    if (!t) return;
  }
  Quad(t, f, rect, uv, tint);
}

void Graphics::DrawTexture(const Texture* texture, Rect rect, Color tint) {
  DrawTexture(texture, Matrix4x4::identity(), rect, {0, 0, 1, 1}, tint);
}

// The rectangle is laid around the origin, so the matrix turns it about its centre before moving
// it into place.
void Graphics::DrawQuad(Vector2 center, Vector2 size, float degrees, Color color, const Texture* texture) {
  const Matrix4x4 m = Matrix4x4::TRS({center.x, center.y, 0}, Quaternion::Euler(0, 0, degrees), {1, 1, 1});
  DrawTexture(texture, m, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, {0, 0, 1, 1}, color);
}

void Graphics::FillRect(Rect rect, Color color) {
  DrawTexture(nullptr, Matrix4x4::identity(), rect, {0, 0, 1, 1}, color);
}

// Draws the frame inside the rectangle, with lines no thicker than half its shorter side. The
// upright sides leave out the corners, since a translucent colour would show darker where two
// lines overlap: 100 by 40 with width 5 has sides 30 high.
void Graphics::DrawRect(Rect rect, float lineWidth, Color color) {
  const float w = std::min({lineWidth, rect.width * 0.5f, rect.height * 0.5f});
  if (w <= 0) return;
  FillRect({rect.x, rect.yMax() - w, rect.width, w}, color);
  FillRect({rect.x, rect.y, rect.width, w}, color);
  FillRect({rect.x, rect.y + w, w, rect.height - 2 * w}, color);
  FillRect({rect.xMax() - w, rect.y + w, w, rect.height - 2 * w}, color);
}

void Graphics::FillCircle(Vector2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }

// Draws a fan of triangles around the centre, with `localToWorld` in front of the current space if
// given. Ellipses of about a twentieth of a pixel or less are neither signed nor drawn.
void Graphics::FillEllipse(Vector2 center, Vector2 radii, Color color, const Matrix4x4* localToWorld) {
  float f[6] = {a_, c_, b_, d_, tx_, ty_};
  if (localToWorld) Compose(*localToWorld, f);
  const float px = std::max(std::sqrt(f[0] * f[0] + f[2] * f[2]) * std::fabs(radii.x),
                            std::sqrt(f[1] * f[1] + f[3] * f[3]) * std::fabs(radii.y));
  if (!(px > 0.05f) || color.a <= 0.0f) return;
  const float look[4] = {radii.x, radii.y, center.x, center.y};
  SignQuad(0xe111, 0, f, {center.x - std::fabs(radii.x), center.y - std::fabs(radii.y), 2 * std::fabs(radii.x),
                          2 * std::fabs(radii.y)}, {}, color);
  SignFloats(look, 4);
  if (dry_) return;
  Settle();
  // The number of corners follows the larger radius in pixels: 100 gives 60, with at least 12 and
  // at most 128.
  const int n = std::clamp(static_cast<int>(px * 0.6f), 12, 128);
  std::vector<SDL_Vertex> v(static_cast<size_t>(n) + 1);
  std::vector<int> idx(static_cast<size_t>(n) * 3);
  const SDL_Color col = ToSdl(color);
  auto put = [&](SDL_Vertex& out, float lx, float ly) {
    out.position = {f[0] * lx + f[1] * ly + f[4], f[2] * lx + f[3] * ly + f[5]};
    out.color = col;
    out.tex_coord = {0, 0};
  };
  put(v[0], center.x, center.y);
  for (int i = 0; i < n; ++i) {
    const float t = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    put(v[static_cast<size_t>(i) + 1], center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t));
    idx[static_cast<size_t>(i) * 3] = 0;
    idx[static_cast<size_t>(i) * 3 + 1] = i + 1;
    // Wraps round to close the fan: for the last corner, i = n - 1, this gives rim vertex 1 again;
    // vertex 0 is the centre.
    idx[static_cast<size_t>(i) * 3 + 2] = (i + 1) % n + 1;
  }
  ApplyBlend(nullptr);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), n + 1, idx.data(), n * 3);
}

void Graphics::DrawCircle(Vector2 center, float radius, float lineWidth, Color color) {
  const float px = radius * unitPixels_;
  const int n = std::clamp(static_cast<int>(px * 0.6f), 12, 128);
  std::vector<Vector2> points(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    points[static_cast<size_t>(i)] = {center.x + radius * std::cos(t), center.y + radius * std::sin(t)};
  }
  DrawPolyline(points.data(), n, lineWidth, color, true);
}

// Draws the line as a quad, with `n` reaching half the width to either side. A line without length
// has no direction and is skipped.
void Graphics::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
  const Vector2 d = b - a;
  const float len = d.magnitude();
  if (len <= 0.0f || color.a <= 0.0f) return;
  // At least one output pixel wide, so thin lines do not vanish: at 108 pixels per unit the
  // smallest width is about 0.0093 units.
  const float w = std::max(width, 1.0f / unitPixels_);
  const Vector2 n{-d.y / len * w * 0.5f, d.x / len * w * 0.5f};
  const Vertex v[4] = {{a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}}, {a - n, color, {}}};
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(v, 4, kIndices, 6, nullptr);
}

void Graphics::DrawPolyline(const Vector2* points, int count, float width, Color color, bool closed) {
  if (!points || count < 2) return;
  for (int i = 0; i + 1 < count; ++i) DrawLine(points[i], points[i + 1], width, color);
  // With two points the closing line would only repeat the first one, twice as strong in a
  // translucent colour.
  if (closed && count > 2) DrawLine(points[count - 1], points[0], width, color);
}

// Draws triangles given in the current space, by index or, without indices, three vertices at a
// time. They always go through SDL, so with a direct target too the image needs its GPU texture
// here.
void Graphics::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                             const Texture* texture) {
  if (!vertices || vertexCount < 3) return;
  const float space[6] = {a_, b_, c_, d_, tx_, ty_};
  SignQuad(texture ? RasterKey(texture->id()) : 0x7e1, texture ? texture->version() : 0, space, {}, {}, {}, false);
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    const float parts[8] = {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.uv.x, v.uv.y};
    SignFloats(parts, 8);
    const Vector2 o = ToOutput(v.position);
    // A single point still counts as an area, and the points together widen the box to hold all
    // the triangles.
    Touch(o.x, o.y, o.x, o.y);
  }
  for (int i = 0; indices && i < indexCount; ++i) Sign(static_cast<uint32_t>(indices[i]));
  if (dry_) return;
  Settle();
  SDL_Texture* t = nullptr;
  if (texture) {
    Upload* up = Acquire(*texture);
    t = up ? GpuTexture(*up) : nullptr;
    if (!t) return;
  }
  std::vector<SDL_Vertex> v(static_cast<size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& in = vertices[i];
    const Vector2 o = ToOutput(in.position);
    v[static_cast<size_t>(i)] = {{o.x, o.y}, ToSdl(in.color), {in.uv.x, 1.0f - in.uv.y}};
  }
  ApplyBlend(t);
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  if (indices && indexCount > 0) {
    for (int i = 0; i < indexCount; ++i) {
      // One bad index rejects the whole call, before any of it is handed to SDL.
      if (indices[i] < 0 || indices[i] >= vertexCount) {
        Log::Error("DrawTriangles: an index lies outside the vertices.");
        return;
      }
    }
    // Incomplete triangles at the end are dropped: of 8 indices 6 are drawn.
    SDL_RenderGeometry(renderer_, t, v.data(), vertexCount, indices, indexCount - indexCount % 3);
  } else {
    SDL_RenderGeometry(renderer_, t, v.data(), vertexCount - vertexCount % 3, nullptr, 0);
  }
}

// ---- immediate overlay ----

void Graphics::DrawTextureOverlay(Rect screenRect, std::shared_ptr<Texture> texture, Color tint, Rect uv) {
  // Only queues the picture with the current engine's render module; the queued entry shares
  // ownership of the texture, so the caller may let go of it.
  if (RenderModule* m = CurrentModule()) m->QueueOverlay({screenRect, std::move(texture), tint, uv});
}

void Graphics::DrawFullScreenTextureOverlay(std::shared_ptr<Texture> texture, Color tint) {
  if (!Engine::HasCurrent()) return;
  const ScreenState& s = Engine::Current().screen();
  DrawTextureOverlay({0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}, std::move(texture), tint);
}

// A null texture makes the overlay a plain colour.
void Graphics::FillRectOverlay(Rect screenRect, Color color) { DrawTextureOverlay(screenRect, nullptr, color); }

}  // namespace wobu

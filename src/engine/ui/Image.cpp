/*
 * Draws a sprite or a plain colour over a rectangle, whole, in nine parts or partly filled.
 * DrawGraphic works out the final tint and hands over to the drawing method for the image's type.
 * That method gets its texture, the sprite's part of it and its pixel size from Source, which for
 * vector sprites fetches a raster from a cache shared between images. FillPolygon holds the
 * geometry of partial fills in a unit square, which DrawFilled maps to both the rectangle and the
 * texture coordinates. The drawing methods read the sprite from the member, which DrawGraphic
 * swaps for a moment to draw a cross-fade.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

constexpr int kMaxRasterSide = 4096;

// Vector sprites drawn sliced or filled need pixels of their own: one raster per image and size
// bucket, shared by every Image that draws it at about that size.
std::shared_ptr<Texture> VectorRaster(const std::shared_ptr<VectorImage>& image, int bucket) {
  // Weak entries let a raster go once the last Image holding it in raster_ lets go; the cache
  // alone keeps nothing alive.
  static std::map<std::pair<uint64_t, int>, std::weak_ptr<Texture>> cache;
  const auto key = std::make_pair(image->id(), bucket);
  if (auto it = cache.find(key); it != cache.end())
    if (auto hit = it->second.lock()) return hit;
  // Expired entries keep their keys, so they are swept out once the map has grown past 256.
  if (cache.size() > 256) {
    for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
  }
  // Four buckets make a doubling: bucket 4 gives scale 2, bucket -4 gives 0.5.
  float scale = std::exp2(static_cast<float>(bucket) / 4.0f);
  const float longest = std::max(image->width(), image->height()) * scale;
  // Caps the longer side and keeps the proportions: 3000 by 1000 at scale 2 would be 6000 wide, so
  // the scale drops to about 1.365 and the height to 1365.
  if (longest > kMaxRasterSide) scale *= kMaxRasterSide / longest;
  const int height = std::max(1, static_cast<int>(std::lround(image->height() * scale)));
  SDL_Surface* s = image->Rasterize(height);
  // A failure is not cached, so the next draw tries again.
  if (!s) return nullptr;
  auto texture = Texture::FromSurface(s, image->name());
  cache[key] = texture;
  return texture;
}

float Angle(Vector2 d) { return std::atan2(d.y, d.x) * Mathf::Rad2Deg; }

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
  const float a = degrees * Mathf::Deg2Rad;
  const Vector2 d{std::cos(a), std::sin(a)};
  float t = 1e9f;
  // The nearest side the ray heads for decides. The small thresholds matter when c lies on a side:
  // a cosine that should be 0 but rounds to just below it would otherwise give t = 0 and end the
  // ray where it began.
  if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  Vector2 p = c + d * t;
  p.x = Mathf::Clamp01(p.x);
  p.y = Mathf::Clamp01(p.y);
  return p;
}

}  // namespace

// NaN becomes 0, since it would pass neither the empty nor the full test in DrawFilled.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount); }

Vector2 Image::SpriteSize() const {
  if (!sprite_) return {0, 0};
  // Canvas units at 100 per world unit: a sprite 100 pixels wide at 50 pixels per unit measures
  // 200.
  const float k = 100.0f / sprite_->pixelsPerUnit();
  return {sprite_->rect().width * k, sprite_->rect().height * k};
}

float Image::preferredWidth() const { return SpriteSize().x; }
float Image::preferredHeight() const { return SpriteSize().y; }

void Image::SetNativeSize() {
  // Without a sprite the rectangle stays as it is, rather than collapsing to SpriteSize's zero.
  if (!sprite_) return;
  if (RectTransform* rt = rectTransform()) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, SpriteSize().x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, SpriteSize().y);
  }
}

std::vector<Vector2> Image::FillPolygon(FillMethod method, int origin, bool clockwise, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return {};
  switch (method) {
    case FillMethod::Horizontal: {
      const float x0 = origin == 1 ? 1.0f - amount : 0.0f;
      const float x1 = origin == 1 ? 1.0f : amount;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
      const float y0 = origin == 1 ? 1.0f - amount : 0.0f;
      const float y1 = origin == 1 ? 1.0f : amount;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    default: break;
  }
  Vector2 c{0.5f, 0.5f};
  float sweep = 360.0f;
  float inward = 0.0f;  // the direction the sweep is centred on (90 and 180) or starts at (360)
  float start = 0.0f;
  // Wraps origins outside 0 to 3, negative ones included: -1 becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial90) {
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float diagonals[4] = {45, -45, -135, 135};
    c = corners[o];
    sweep = 90.0f;
    inward = diagonals[o];
    // Starts along one side of the corner and sweeps to the other: from the bottom left, clockwise
    // runs from 90 degrees down to 0.
    start = clockwise ? inward + 45.0f : inward - 45.0f;
  } else if (method == FillMethod::Radial180) {
    static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float normals[4] = {90, 0, -90, 180};
    c = edges[o];
    sweep = 180.0f;
    inward = normals[o];
    start = clockwise ? inward + 90.0f : inward - 90.0f;
  } else {
    // Ordered bottom, right, top, left as in Origin360; the 180 tables above have left and right
    // the other way round.
    static const float sides[4] = {-90, 0, 90, 180};
    start = sides[o];
  }
  const float swept = sweep * amount;
  const float sign = clockwise ? -1.0f : 1.0f;
  std::vector<Vector2> out;
  out.push_back(c);
  out.push_back(Exit(c, start));
  // The corners the sweep passes, in the order it passes them.
  std::vector<std::pair<float, Vector2>> passed;
  static const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& corner : square) {
    const Vector2 d = corner - c;
    // In a 90-degree fill the centre is itself a corner and has no direction from itself.
    if (d.sqrMagnitude() < 1e-8f) continue;
    // Degrees travelled from the start in the sweep's direction, brought into 0 to 360. Clockwise
    // from -90, the corner at -45 gives -45, so 315: it is reached late.
    float progress = std::fmod(sign * (Angle(d) - start), 360.0f);
    if (progress < 0) progress += 360.0f;
    // Corners at either end of the sweep are left out because Exit already supplies those points.
    if (progress > 1e-4f && progress < swept - 1e-4f) passed.push_back({progress, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& p : passed) out.push_back(p.second);
  out.push_back(Exit(c, start + sign * swept));
  return out;
}

const Texture* Image::Source(float drawnScale, Rect& uv, float& pw, float& ph) {
  uv = {0, 0, 1, 1};
  pw = ph = 0;
  if (!sprite_) return nullptr;
  if (sprite_->isVector()) {
    const auto& image = sprite_->vectorImage();
    const int bucket = Graphics::VectorBucket(drawnScale);
    // The member owns the raster behind the raw pointer returned here, as the cache holds it only
    // weakly.
    raster_ = VectorRaster(image, bucket);
    if (!raster_) return nullptr;
    pw = static_cast<float>(raster_->width());
    ph = static_cast<float>(raster_->height());
    return raster_.get();
  }
  const Texture* t = sprite_->texture().get();
  if (!t || t->width() < 1 || t->height() < 1) return nullptr;
  const Rect r = sprite_->rect();
  // A part 64 pixels wide at x = 128 in a texture 256 wide becomes u = 0.5 with width 0.25.
  uv = {r.x / t->width(), r.y / t->height(), r.width / t->width(), r.height / t->height()};
  pw = r.width;
  ph = r.height;
  return t;
}

void Image::DrawGraphic(Graphics& g, const UiDrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Color c = drawColor();
  c.a *= ctx.alpha;
  // Invisible images stop here, before a vector sprite costs a raster.
  if (c.a <= 0.0f) return;
  const Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  auto draw = [&](Color tint) {
    switch (type) {
      case Type::Simple: DrawSimple(g, r, tint, ctx.pixelScale); break;
      case Type::Sliced: DrawSliced(g, r, tint, ctx.pixelScale); break;
      case Type::Filled: DrawFilled(g, r, tint, ctx.pixelScale); break;
    }
  };
  draw(c);
  // A cross-fading material lays the next picture over this one.
  std::shared_ptr<Sprite> sub;
  float amount = 0.0f;
  if (Material::CrossFade(material.get(), sub, amount)) {
    // The drawing methods read sprite_, so the second picture takes its place for one draw. The
    // image's own must be put back afterwards, or it would be lost.
    std::shared_ptr<Sprite> own = std::exchange(sprite_, sub);
    draw({c.r, c.g, c.b, c.a * amount});
    sprite_ = std::move(own);
  }
}

void Image::DrawSimple(Graphics& g, Rect r, Color c, float pixelScale) {
  const Matrix4x4& m = rectTransform()->localToWorldMatrix();
  if (!sprite_) {
    g.DrawTexture(nullptr, m, r, {0, 0, 1, 1}, c);
    return;
  }
  const Vector2 natural = SpriteSize();
  if (preserveAspect && natural.x > 0 && natural.y > 0) {
    const float aspect = natural.x / natural.y;
    const Vector2 pivot = rectTransform()->pivot();
    // The spare room is split by the pivot: a square sprite in 200 by 100 is drawn 100 wide, moved
    // right by 50 at pivot 0.5.
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }
  if (sprite_->isVector()) {
    // The render layer rasterises vector sprites at the drawn size: map the sprite's own
    // rectangle (world units round its pivot) onto ours.
    const Vector2 size = sprite_->size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 pivot = sprite_->pivot();
    // Puts the sprite's pivot at the same fraction of the rectangle and scales units to fit: 2
    // units across 300 gives a scale of 150. It applies before the element's own matrix.
    const Matrix4x4 place = Matrix4x4::TRS({r.x + pivot.x * r.width, r.y + pivot.y * r.height, 0}, Quaternion(),
                                           {r.width / size.x, r.height / size.y, 1});
    g.DrawSprite(*sprite_, m * place, c);
    return;
  }
  Rect uv;
  float pw, ph;
  // Vector sprites have returned above, so the scale passed here has no effect.
  const Texture* t = Source(1.0f, uv, pw, ph);
  if (t) g.DrawTexture(t, m, r, uv, c);
  (void)pixelScale;
}

void Image::DrawSliced(Graphics& g, Rect r, Color c, float pixelScale) {
  if (!sprite_) {
    DrawSimple(g, r, c, pixelScale);
    return;
  }
  // At 200 pixels per unit and a multiplier of 1, a pixel is 0.5 canvas units and a border of 20
  // is drawn 10 wide. The lower limit keeps the division away from zero.
  const float unitsPerPixel = (100.0f / sprite_->pixelsPerUnit()) / std::max(pixelsPerUnitMultiplier, 0.01f);
  // A vector sprite is rasterised at the size its border is drawn on screen.
  const float drawnScale = unitsPerPixel * pixelScale;
  Rect uv;
  float pw, ph;
  const Texture* t = Source(drawnScale, uv, pw, ph);
  if (!t) return;
  const Rect spriteRect = sprite_->rect();
  // Border in source pixels (a vector raster is larger or smaller than the natural size).
  const float kx = spriteRect.width > 0 ? pw / spriteRect.width : 1.0f;
  // A sprite 100 wide rasterised to 200 has kx = 2, so its border of 20 covers 40 raster pixels,
  // the same fifth of the width.
  const float ky = spriteRect.height > 0 ? ph / spriteRect.height : 1.0f;
  const float bl = border.left * kx, br = border.right * kx, bb = border.bottom * ky, bt = border.top * ky;
  // Border in canvas units, shrunk together when the rectangle is smaller than both borders.
  float ul = border.left * unitsPerPixel, ur = border.right * unitsPerPixel;
  float ub = border.bottom * unitsPerPixel, ut = border.top * unitsPerPixel;
  // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each, leaving no middle column.
  if (ul + ur > r.width && ul + ur > 0) {
    const float k = r.width / (ul + ur);
    ul *= k;
    ur *= k;
  }
  if (ub + ut > r.height && ub + ut > 0) {
    const float k = r.height / (ub + ut);
    ub *= k;
    ut *= k;
  }
  // Four cuts per axis bound three columns and three rows. Positions and texture coordinates are
  // cut separately, which is why corners keep their size while the middle stretches.
  const float xs[4] = {r.x, r.x + ul, r.xMax() - ur, r.xMax()};
  const float ys[4] = {r.y, r.y + ub, r.yMax() - ut, r.yMax()};
  const float us[4] = {uv.x, uv.x + uv.width * (bl / pw), uv.xMax() - uv.width * (br / pw), uv.xMax()};
  const float vs[4] = {uv.y, uv.y + uv.height * (bb / ph), uv.yMax() - uv.height * (bt / ph), uv.yMax()};
  const Matrix4x4& m = rectTransform()->localToWorldMatrix();
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Missing borders and squeezed-out middles give empty parts.
      if (part.width <= 0 || part.height <= 0) continue;
      const Rect partUv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      g.DrawTexture(t, m, part, partUv, c);
    }
  }
}

void Image::DrawFilled(Graphics& g, Rect r, Color c, float pixelScale) {
  if (fillAmount_ <= 0.0f) return;
  Rect uv{0, 0, 1, 1};
  float pw = 0, ph = 0;
  const Texture* t = nullptr;
  if (sprite_) {
    const float natural = std::max(SpriteSize().y, 1.0f);
    // The raster follows the drawn height: 200 units at 1.5 pixels each, for a sprite naturally
    // 100 high, ask for scale 3.
    t = Source(r.height * pixelScale / natural, uv, pw, ph);
    if (!t) return;
  }
  const Matrix4x4& m = rectTransform()->localToWorldMatrix();
  // A full radial fill is the whole rectangle too, so it needs no fan.
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical || fillAmount_ >= 1.0f) {
    const auto quad = fillAmount_ >= 1.0f ? std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}
                                          : FillPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount_);
    // Opposite corners describe the bar, and the same fractions cut the texture, so the sprite is
    // revealed rather than squeezed. The polygon cannot be empty here, as the amount is above
    // zero.
    const Vector2 lo = quad[0], hi = quad[2];
    const Rect part{r.x + r.width * lo.x, r.y + r.height * lo.y, r.width * (hi.x - lo.x), r.height * (hi.y - lo.y)};
    const Rect partUv{uv.x + uv.width * lo.x, uv.y + uv.height * lo.y, uv.width * (hi.x - lo.x),
                      uv.height * (hi.y - lo.y)};
    g.DrawTexture(t, m, part, partUv, c);
    return;
  }
  const auto poly = FillPolygon(fillMethod, fillOrigin, fillClockwise, fillAmount_);
  if (poly.size() < 3) return;
  std::vector<Vertex> vertices;
  vertices.reserve(poly.size());
  for (const Vector2& p : poly) {
    const Vector3 local{r.x + r.width * p.x, r.y + r.height * p.y, 0};
    // DrawTriangles is given no matrix, so the points are transformed beforehand.
    const Vector3 world = m.MultiplyPoint(local);
    vertices.push_back({{world.x, world.y}, c, {uv.x + uv.width * p.x, uv.y + uv.height * p.y}});
  }
  std::vector<int> indices;
  // A fan round the centre, vertex 0: four points give triangles 0, 1, 2 and 0, 2, 3.
  for (size_t i = 1; i + 1 < vertices.size(); ++i) {
    indices.push_back(0);
    indices.push_back(static_cast<int>(i));
    indices.push_back(static_cast<int>(i + 1));
  }
  g.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                  t);
}

}  // namespace wobu

// The offscreen target's fast drawing gives the same pixels as the plain way: the vector
// kernels against the plain loops, opaque and transparent runs against blending every pixel,
// a background drawn under an image against filling it first, and our fills against SDL's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/PixelRuns.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/SpanKernels.h"

namespace wobu {
namespace {

struct Surface {
  explicit Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); }
  bool SameAs(const Surface& o) const {
    for (int y = 0; y < s->h; ++y)
      if (std::memcmp(Row(y), o.Row(y), static_cast<size_t>(s->w) * 4) != 0) return false;
    return true;
  }
  SDL_Surface* s;
};

// An image with the shapes art has: clear margins, an opaque body with soft edges, holes.
void PaintSprite(Surface& img, std::mt19937& rng) {
  std::uniform_int_distribution<uint32_t> any(0, 0xffffffu);
  const int w = img.s->w, h = img.s->h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      uint32_t a = edge < 2 ? 0 : edge < 4 ? 60 * static_cast<uint32_t>(edge) : 255;
      if ((x / 9 + y / 7) % 5 == 0) a = 0;         // holes in the body
      if ((x * 7 + y * 3) % 31 == 0) a = any(rng) & 255;  // scattered partial pixels
      img.Row(y)[x] = (a << 24) | any(rng);
    }
  }
}

void PaintTarget(Surface& t, std::mt19937& rng) {
  std::uniform_int_distribution<uint32_t> any;
  for (int y = 0; y < t.s->h; ++y)
    for (int x = 0; x < t.s->w; ++x) t.Row(y)[x] = any(rng);
}

TEST(SpanKernelTest, VectorLoopsMatchThePlainOnesForEveryLengthAndTint) {
  const SpanKernels& best = SpanKernels::Best();
  const SpanKernels& plain = SpanKernels::Plain();
  SCOPED_TRACE(SpanKernels::BestName());
  std::mt19937 rng(3);
  std::uniform_int_distribution<uint32_t> any;
  const uint8_t tints[][4] = {{255, 255, 255, 255}, {255, 217, 176, 255}, {10, 200, 90, 128}, {255, 255, 255, 1}};
  for (const auto& t : tints) {
    const SpanTint tint(t);
    for (int n = 0; n <= 37; ++n) {
      std::vector<uint32_t> src(static_cast<size_t>(n) + 1), a(static_cast<size_t>(n) + 1), b;
      for (auto& p : src) p = any(rng);
      for (int i = 0; i < n; i += 5) src[static_cast<size_t>(i)] &= 0x00ffffffu;  // some fully clear
      for (auto& p : a) p = any(rng);
      const uint32_t guard = a[static_cast<size_t>(n)];
      auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(a, b) << "n = " << n;
        EXPECT_EQ(a[static_cast<size_t>(n)], guard) << "wrote past the run";
      };
      b = a;
      best.blend(src.data(), a.data(), n, tint);
      plain.blend(src.data(), b.data(), n, tint);
      check("blend");
      best.blendOne(src[0], a.data(), n, tint);
      plain.blendOne(src[0], b.data(), n, tint);
      check("blend one pixel");
      std::vector<uint32_t> opaque = src;
      for (auto& p : opaque) p |= 0xff000000u;
      best.tint(opaque.data(), a.data(), n, tint);
      plain.tint(opaque.data(), b.data(), n, tint);
      check("tint");
      best.fill(a.data(), n, t);
      plain.fill(b.data(), n, t);
      check("fill");
      best.splat(a.data(), n, src[0]);
      plain.splat(b.data(), n, src[0]);
      check("splat");
    }
  }
}

TEST(SpanKernelTest, OpaqueTintedPixelsBlendAsTheyAreTinted) {
  // What the copy paths rely on: with every alpha at 255, blending is tinting.
  std::mt19937 rng(5);
  std::uniform_int_distribution<uint32_t> any;
  const uint8_t t[4] = {200, 17, 255, 255};
  const SpanTint tint(t);
  std::vector<uint32_t> src(64), a(64), b(64);
  for (auto& p : src) p = any(rng) | 0xff000000u;
  for (auto& p : a) p = any(rng);
  b = a;
  SpanKernels::Plain().blend(src.data(), a.data(), 64, tint);
  SpanKernels::Plain().tint(src.data(), b.data(), 64, tint);
  EXPECT_EQ(a, b);
}

TEST(PixelRunsTest, RowsSplitIntoClearSolidAndBlendedRuns) {
  Surface img(40, 2);
  // Row 0: 3 clear, 2 partial, 20 solid, 4 clear (short gap, blended), 6 solid, 5 clear.
  const int kinds[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2,
                       2, 2, 2, 2, 2, 0, 0, 0, 0, 0};
  for (int x = 0; x < 40; ++x) {
    const uint32_t a = kinds[x] == 0 ? 0 : kinds[x] == 1 ? 100 : 255;
    img.Row(0)[x] = (a << 24) | 0x123456;
    img.Row(1)[x] = 0xff000000u;
  }
  const PixelRuns runs = PixelRuns::Scan(img.s);
  EXPECT_FALSE(runs.opaque());
  using K = PixelRuns::Kind;
  std::vector<std::tuple<int, int, K>> row0;
  for (const auto* r = runs.RowBegin(0); r != runs.RowEnd(0); ++r) row0.emplace_back(r->start, r->end, r->kind);
  const std::vector<std::tuple<int, int, K>> want = {
      {0, 3, K::Clear}, {3, 5, K::Blend}, {5, 25, K::Solid}, {25, 29, K::Blend}, {29, 35, K::Solid}, {35, 40, K::Clear}};
  EXPECT_EQ(row0, want);
  ASSERT_EQ(runs.RowEnd(1) - runs.RowBegin(1), 1);
  EXPECT_EQ(runs.RowBegin(1)->kind, K::Solid);

  Surface full(8, 8);
  SDL_FillRect(full.s, nullptr, 0xff336699u);
  EXPECT_TRUE(PixelRuns::Scan(full.s).opaque());
}

// Every way a sprite is drawn, with its runs and without them, over the same target.
TEST(SoftwareBlitTest, RunsGiveTheSamePixelsAsBlendingEveryPixel) {
  std::mt19937 rng(11);
  Surface img(53, 41);
  PaintSprite(img, rng);
  Surface solid(53, 41);
  PaintSprite(solid, rng);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 53; ++x) solid.Row(y)[x] |= 0xff000000u;
  struct Case {
    const char* name;
    PixelRect from, to;
  };
  const Case cases[] = {
      {"one to one", {0, 0, 53, 41}, {10, 7, 53, 41}},
      {"a part, one to one, clipped", {5, 3, 40, 30}, {-8, 60, 40, 30}},
      {"a bit smaller (a raster bucket above the size drawn)", {0, 0, 53, 41}, {3, 4, 45, 35}},
      {"half size", {0, 0, 53, 41}, {20, 20, 26, 20}},
      {"many times bigger", {0, 0, 53, 41}, {-30, -10, 180, 150}},
      {"stretched one way", {0, 0, 53, 41}, {0, 5, 120, 20}},
  };
  const uint8_t tints[][4] = {{255, 255, 255, 255}, {255, 217, 176, 255}, {255, 255, 255, 51}};
  const PixelRect clip{2, 3, 93, 80};
  for (const Case& c : cases) {
    for (const auto& t : tints) {
      for (BlendMode mode : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
        for (Surface* source : {&img, &solid}) {
          SCOPED_TRACE(testing::Message() << c.name << " tint " << int(t[0]) << "," << int(t[1]) << "," << int(t[2])
                                          << "," << int(t[3]) << " mode " << int(mode)
                                          << (source == &solid ? " opaque" : ""));
          const PixelRuns runs = PixelRuns::Scan(source->s);
          Surface fast(100, 90), plain(100, 90);
          std::mt19937 paint(7);
          PaintTarget(fast, paint);
          std::memcpy(plain.s->pixels, fast.s->pixels, static_cast<size_t>(plain.s->pitch) * 90);
          SoftwareBlit(source->s, &runs, c.from, fast.s, c.to, clip, t, mode);
          SoftwareBlit(source->s, nullptr, c.from, plain.s, c.to, clip, t, mode);
          EXPECT_TRUE(fast.SameAs(plain));
        }
      }
    }
  }
}

TEST(SoftwareBlitTest, AnImageOverAColourNotYetFilledEndsAsIfFilledFirst) {
  std::mt19937 rng(13);
  Surface img(4, 64);
  PaintSprite(img, rng);  // mostly clear at this width: the colour shows through
  Surface sky(4, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 4; ++x) sky.Row(y)[x] = 0xff000000u | static_cast<uint32_t>(y * 3);
  const uint32_t under = 0xff8040c0u;
  const PixelRect clip{5, 5, 70, 60};
  const uint8_t tints[][4] = {{255, 255, 255, 51}, {255, 255, 255, 255}, {255, 217, 176, 200}};
  for (Surface* source : {&img, &sky}) {
    for (const auto& t : tints) {
      const PixelRuns runs = PixelRuns::Scan(source->s);
      Surface fast(80, 70), first(80, 70);
      std::mt19937 paint(9);
      PaintTarget(fast, paint);
      std::memcpy(first.s->pixels, fast.s->pixels, static_cast<size_t>(first.s->pitch) * 70);
      const SDL_Rect cr{clip.x, clip.y, clip.w, clip.h};
      SDL_FillRect(first.s, &cr, under);
      SoftwareBlit(source->s, &runs, {0, 0, 4, 64}, first.s, {-20, 0, 120, 70}, clip, t, BlendMode::Alpha);
      SoftwareBlit(source->s, &runs, {0, 0, 4, 64}, fast.s, {-20, 0, 120, 70}, clip, t, BlendMode::Alpha, &under);
      EXPECT_TRUE(fast.SameAs(first)) << "tint alpha " << int(t[3]);
    }
  }
}

TEST(SoftwareFillTest, FillsBlendExactlyAsSdlsRendererDoes) {
  Surface ours(64, 8), sdl(64, 8);
  std::mt19937 paint(17);
  PaintTarget(ours, paint);
  std::memcpy(sdl.s->pixels, ours.s->pixels, static_cast<size_t>(sdl.s->pitch) * 8);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.s);
  ASSERT_NE(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const uint8_t colors[][4] = {{255, 0, 0, 255}, {10, 200, 90, 128}, {0, 0, 0, 71}, {255, 255, 255, 1}};
  int row = 0;
  for (const auto& c : colors) {
    const SDL_Rect rect{3, row, 57, 2};
    SDL_SetRenderDrawColor(r, c[0], c[1], c[2], c[3]);
    SDL_RenderFillRect(r, &rect);
    SoftwareFill(ours.s, {3, row, 57, 2}, {0, 0, 64, 8}, c);
    row += 2;
  }
  SDL_RenderFlush(r);
  SDL_DestroyRenderer(r);
  EXPECT_TRUE(ours.SameAs(sdl));
}

}  // namespace
}  // namespace wobu

// Vector sprites: rasterised at the size they are drawn with, cached per size bucket.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/VectorImage.h"
#include "engine/render_fixture.h"

namespace wobu {
namespace {

using test::ColorNear;
using test::RenderFixture;

// 2 x 1 units at 100 px per unit: a red left half and a blue right half.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#ff0000"/>
  <rect x="100" y="0" width="100" height="100" fill="#0000ff"/>
</svg>)";

TEST(VectorImageTest, SizeAndHintsComeFromTheRootElement) {
  auto sized = VectorImage::Parse(kSvg, "sized");
  ASSERT_NE(sized, nullptr);
  EXPECT_FLOAT_EQ(sized->width(), 200);
  EXPECT_FLOAT_EQ(sized->height(), 100);
  auto boxed = VectorImage::Parse(
      R"(<svg viewBox="0 0 260 200" data-pivot="0.5 0" data-ppu="50"><circle cx="5" cy="5" r="4"/></svg>)", "boxed");
  ASSERT_NE(boxed, nullptr);
  EXPECT_FLOAT_EQ(boxed->width(), 260);
  auto sprite = Sprite::Create(boxed);
  EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
  EXPECT_FLOAT_EQ(sprite->size().y, 4);

  LogCapture log;
  EXPECT_EQ(VectorImage::Parse("not an svg at all", "junk"), nullptr);
  EXPECT_EQ(VectorImage::Parse("<svg><rect/></svg>", "sizeless"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "junk"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "sizeless"), 1);
}

// Loading reads only the root element; a drawing the rasteriser cannot read says so once,
// when it is first drawn, and is left undrawn after.
TEST(VectorSpriteTest, ABrokenDrawingSaysSoOnceWhenFirstDrawn) {
  RenderFixture f(375, 667);
  f.MakeCamera(Color::black());
  const uint64_t before = VectorImage::rasterizeCount();
  // A height no raster can be made at.
  auto image = VectorImage::Parse(R"(<svg width="100" height="1e-30"><rect width="50" height="50"/></svg>)", "flat");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(VectorImage::rasterizeCount(), before) << "nothing rasterised at load";
  f.AddSprite("s", Sprite::Create(image), {0, 0, 0});
  LogCapture log;
  f.harness.Frames(5);
  EXPECT_TRUE(image->broken());
  EXPECT_EQ(log.Count(LogLevel::Error, "flat"), 1);
  EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::black()));
}

TEST(VectorSpriteTest, RasterisedAtTheDrawnSizeOncePerBucket) {
  RenderFixture f(750, 1334);
  Camera* cam = f.MakeCamera(Color::black());
  auto image = VectorImage::Parse(kSvg, "halves");
  ASSERT_NE(image, nullptr);
  f.AddSprite("s", Sprite::Create(image), {0, 0, 0});
  f.harness.Frame();
  // 100 px per unit: drawn at its natural size.
  EXPECT_EQ(f.module->graphics()->VectorRasterHeights(*image), std::vector<int>{100});
  EXPECT_TRUE(ColorNear(f.At({-0.5f, 0}), Color::red()));
  EXPECT_TRUE(ColorNear(f.At({0.5f, 0}), Color::blue()));
  EXPECT_TRUE(ColorNear(f.At({1.05f, 0}), Color::black()));

  // Zoomed in twice: a second raster, twice as high; the first stays cached.
  cam->SetOrthographicSize(6.67f / 2);
  f.harness.Frame();
  EXPECT_EQ(f.module->graphics()->VectorRasterHeights(*image), (std::vector<int>{100, 200}));
  EXPECT_TRUE(ColorNear(f.At({-0.95f, 0.45f}), Color::red()));
  EXPECT_TRUE(ColorNear(f.At({0.95f, -0.45f}), Color::blue()));

  // A slow zoom over sixty frames crosses a bucket now and then, not every frame.
  const uint64_t before = VectorImage::rasterizeCount();
  for (int i = 0; i < 60; ++i) {
    cam->SetOrthographicSize(6.67f / 2 - 0.02f * static_cast<float>(i));
    f.harness.Frame();
  }
  EXPECT_LE(VectorImage::rasterizeCount() - before, 3u);
}

TEST(VectorSpriteTest, BucketsStepByQuarterOctaves) {
  EXPECT_EQ(Graphics::VectorBucket(1.0f), 0);
  EXPECT_EQ(Graphics::VectorBucket(0.99999f), 0);
  EXPECT_EQ(Graphics::VectorBucket(1.01f), 1);
  EXPECT_EQ(Graphics::VectorBucket(2.0f), 4);
  EXPECT_EQ(Graphics::VectorBucket(0.5f), -4);
  EXPECT_EQ(Graphics::VectorBucket(0.45f), -4);
}

}  // namespace
}  // namespace wobu

// Screenshots of the last drawn frame.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render_fixture.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ColorNear;
using test::RenderFixture;

TEST(ScreenCaptureTest, WritesThePngOfTheLastFrameAtTheTargetSize) {
  test::TempDir dir;
  RenderFixture f(375, 667);
  f.MakeCamera(Color::green());
  f.AddSprite("red", RenderFixture::Solid(Color::red(), 1, 1), {0, 0, 0});
  LogCapture log;
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("early.png"));  // nothing drawn yet
  EXPECT_EQ(log.Count(LogLevel::Error, "no frame"), 1);
  f.harness.Frame();

  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("shots/ScreenShot.png"));  // relative: in the data folder
  const std::string file = dir.File("shots/ScreenShot.png");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
  auto png = Texture::LoadFromFile(file);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 375);
  EXPECT_EQ(png->height(), 667);
  EXPECT_TRUE(ColorNear(png->GetPixel(187, 333), Color::red()));
  EXPECT_TRUE(ColorNear(png->GetPixel(5, 5), Color::green()));

  // Written again over the old file; an unwritable place fails with a line.
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file));
  std::filesystem::create_directories(dir.File("blocked"));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir.File("blocked")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("blocked")));
}

TEST(ScreenCaptureTest, NoRendererMeansNoScreenshot) {
  test::TempDir dir;
  Harness h;
  RenderOptions o;
  o.mode = RenderMode::None;
  h.engine().AddModule(std::make_unique<RenderModule>(o));
  h.Frame();
  LogCapture log;
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("x.png"));
  EXPECT_EQ(log.Count(LogLevel::Error, "screenshot"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.png")));
}

}  // namespace
}  // namespace wobu

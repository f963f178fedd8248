// Screenshots of the last drawn frame.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render_fixture.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ColorNear;
using test::RenderFixture;

// Checks that a screenshot holds the last drawn frame as a PNG and that a refused capture logs one
// error and leaves the disk as it was. Each test makes its temporary folder first, and relative
// paths resolve into it. A frame must have been drawn before a capture can succeed, so the tests
// run one before they expect a file or a refusal that depends on the path.
TEST(ScreenCaptureTest, WritesThePngOfTheLastFrameAtTheTargetSize) {
  test::TempDir dir;
  RenderFixture f(375, 667);
  f.MakeCamera(Color::green());
  f.AddSprite("red", RenderFixture::Solid(Color::red(), 1, 1), {0, 0, 0});
  LogCapture log;
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("early.png"));  // nothing drawn yet
  EXPECT_EQ(log.Count(LogLevel::Error, "no frame"), 1);
  f.harness.Frame();

  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("ScreenShot.png"));  // relative: in the data folder
  const std::string file = dir.File("ScreenShot.png");
  ASSERT_TRUE(std::filesystem::exists(file));
  // One entry in the folder also shows that the refused early.png left nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";
  auto png = Texture::LoadFromFile(file);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 375);
  EXPECT_EQ(png->height(), 667);
  // (187, 333) is the middle of 375 x 667, where the sprite sits; (5, 5) shows the camera's
  // background.
  EXPECT_TRUE(ColorNear(png->GetPixel(187, 333), Color::red()));
  EXPECT_TRUE(ColorNear(png->GetPixel(5, 5), Color::green()));

  // Written again over the old file.
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file));
}

// Only a regular file is replaced, and only an existing folder gets a new one: whatever else is
// at the path stays as it was.
TEST(ScreenCaptureTest, RefusesEverythingButARegularFileOrANewOne) {
  test::TempDir dir;
  RenderFixture f(32, 32);
  f.MakeCamera(Color::green());
  f.harness.Frame();
  std::filesystem::create_directories(dir.File("folder"));
  // Opening a fifo for writing waits for a reader, so a capture that opened the path before
  // looking at its type could hang here.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  { std::ofstream(dir.File("target.txt")) << "keep"; }
  // The link leads to a regular file, so a check that followed it would let the capture through
  // and overwrite "keep".
  std::filesystem::create_symlink(dir.File("target.txt"), dir.File("link.png"));
  struct Case {
    std::string path;
    const char* logged;
  };
  const Case cases[] = {
      {dir.File("folder"), "is a folder"},
      {dir.File("fifo"), "not a regular file"},
      {dir.File("link.png"), "is a link"},
      {dir.File("missing/shot.png"), "does not exist"},
  };
  for (const Case& c : cases) {
    // A new capture for each path, so the count of 1 belongs to that path alone.
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(c.path)) << c.path;
    EXPECT_EQ(log.Count(LogLevel::Error, c.logged), 1) << c.path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.png")));
  std::ifstream kept(dir.File("target.txt"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing"))) << "no folder is made";
}

TEST(ScreenCaptureTest, NoRendererMeansNoScreenshot) {
  test::TempDir dir;
  Harness h;
  RenderOptions o;
  o.mode = RenderMode::None;
  // The module is there and a frame has run, so the refusal comes from the mode without a
  // renderer.
  h.engine().AddModule(std::make_unique<RenderModule>(o));
  h.Frame();
  LogCapture log;
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("x.png"));
  EXPECT_EQ(log.Count(LogLevel::Error, "screenshot"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.png")));
}

}  // namespace
}  // namespace wobu

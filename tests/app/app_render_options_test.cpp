// The drawing options of the program: --size, --screenshot, --no-render, and a demo run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "support/ParseArgs.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ParseArgs;

TEST(AppRenderOptionsTest, SizeScreenshotAndNoRender) {
  AppOptions o;
  EXPECT_EQ(ParseArgs({"--size", "750x1334", "--screenshot", "shot.png"}, o), std::nullopt);
  EXPECT_EQ(o.width, 750);
  EXPECT_EQ(o.height, 1334);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_FALSE(o.headless);

  AppOptions defaults;
  EXPECT_EQ(ParseArgs({}, defaults), std::nullopt);
  EXPECT_EQ(defaults.width, 375);
  EXPECT_EQ(defaults.height, 667);

  AppOptions logic;
  EXPECT_EQ(ParseArgs({"--no-render"}, logic), std::nullopt);
  EXPECT_TRUE(logic.noRender);
  EXPECT_TRUE(logic.headless);

  for (std::vector<std::string> bad : {std::vector<std::string>{"--size", "375"},
                                       {"--size", "0x667"},
                                       {"--size", "375x667x2"},
                                       {"--size", "-5x10"},
                                       {"--size", "9000x100"},
                                       {"--no-render", "--screenshot", "x.png"}}) {
    AppOptions o2;
    EXPECT_EQ(ParseArgs(bad, o2), 2) << bad[1];
  }
}

TEST(AppRenderOptionsTest, HeadlessDemoRunWritesItsLastFrame) {
  test::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = 5;
  o.startScene = "EngineDemo";
  o.width = 150;
  o.height = 267;
  o.dataDir = dir.str();
  o.screenshot = dir.File("demo.png");
  EXPECT_EQ(App(o).Run(), 0);
  auto png = Texture::LoadFromFile(dir.File("demo.png"));
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 150);
  EXPECT_EQ(png->height(), 267);
}

TEST(AppRenderOptionsTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.File("taken"));
  AppOptions o;
  o.headless = true;
  o.frames = 1;
  o.dataDir = dir.str();
  o.screenshot = dir.File("taken");
  EXPECT_EQ(App(o).Run(), 1);
}

// --screenshot once replaced a device node with a PNG and made missing folders: it writes only a
// regular file or a new one in an existing folder, and says why not before the run.
TEST(AppRenderOptionsTest, AScreenshotIsRefusedOverADeviceAndInAMissingFolder) {
  test::TempDir dir;
  for (const std::string& target : {std::string("/dev/null"), dir.File("missing/shot.png")}) {
    SCOPED_TRACE(target);
    AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = dir.str();
    o.screenshot = target;
    LogCapture log;
    EXPECT_EQ(App(o).Run(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "No screenshot can be written"), 1);
  }
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

}  // namespace
}  // namespace wobu

namespace wobu {
namespace {

// The widget preview on a tall, notched phone: its top bar keeps below the notch.
TEST(AppRenderOptionsTest, TheWidgetPreviewKeepsItsPanelsInsideTheSafeArea) {
  auto run = [](std::vector<std::string> extra) {
    test::TempDir dir;
    AppOptions o;
    std::vector<std::string> args = {"--headless", "--scene", "WidgetPreview", "--frames", "30", "--size", "1080x2340",
                                     "--seed", "1", "--data-dir", dir.str(), "--screenshot", dir.File("shot.png")};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(test::ParseArgs(args, o), std::nullopt);
    EXPECT_EQ(App(o).Run(), 0);
    return Texture::LoadFromFile(dir.File("shot.png"));
  };
  // Where the coin pill's top edge lies without insets: 36 canvas units (52 px) below the top.
  auto plain = run({});
  auto notched = run({"--safe-area", "88,0,68,0"});
  ASSERT_TRUE(plain && notched);
  auto pill = [](const Texture& t, int fromTop) {
    const Color c = t.GetPixel(150, t.height() - 1 - fromTop);
    return c.r < 0.6f && c.g < 0.7f;  // the dark pill over the light sky
  };
  EXPECT_TRUE(pill(*plain, 70));
  EXPECT_FALSE(pill(*notched, 70));
  EXPECT_TRUE(pill(*notched, 70 + 88));
}

}  // namespace
}  // namespace wobu

namespace wobu {
namespace {

// A headless run's frames last what --dt says, not what the machine took: a slow --dt must not
// leave a lowered drawing rate for the next windowed start.
TEST(AppRenderOptionsTest, ASlowHeadlessDeltaLeavesNoLoweredResolutionBehind) {
  test::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.dt = 0.05;  // 20 frames a second
  o.frames = 200;
  o.seed = 1;
  o.dataDir = dir.str();
  ASSERT_EQ(App(o).Run(), 0);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir.str(), ec)) {
    if (entry.path().filename().string().rfind("Settings_Data", 0) != 0) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("SavedRate"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace wobu

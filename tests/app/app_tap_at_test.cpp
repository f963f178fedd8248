// --tap-at: taps from the command line, in the reference frame, so any screen can be driven headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/ReferenceFrame.h"
#include "engine/render/Texture.h"
#include "support/ParseArgs.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ParseArgs;

TEST(AppTapAtTest, TakesFramePointPairsAndRefusesPointsOffTheFrame) {
  AppOptions o;
  EXPECT_EQ(ParseArgs({"--tap-at", "60:375,900", "--tap-at", "0:0,1334", "--tap-at", "7:12.5,3"}, o), std::nullopt);
  EXPECT_EQ(o.tapAt, (std::vector<AppOptions::Tap>{{60, 375, 900}, {0, 0, 1334}, {7, 12.5f, 3}}));
  for (const char* bad : {"60:751,10", "60:10,1335", "-1:10,10", "60:10", "60,10,10", "x:1,1", "60:nan,10",
                          "60:10,10junk", ""}) {
    AppOptions refused;
    EXPECT_EQ(ParseArgs({"--tap-at", bad}, refused), 2) << bad;
  }
}

// The frame keeps its shape on every screen: a taller screen has the extra height split above and
// below it, as the canvases lay out their middle.
TEST(AppTapAtTest, AReferencePointMeansTheSamePlaceOfTheLayoutOnAnyScreen) {
  struct Case {
    int w, h;
    float x, y;
    Vector2 screen;
  };
  for (const Case& c : {Case{750, 1334, 375, 528, {375, 806}}, Case{375, 667, 0, 0, {0, 667}},
                        Case{1080, 2340, 375, 667, {540, 1170}}, Case{1080, 2340, 0, 0, {0, 2340 - 209.52f}},
                        Case{1080, 2340, 750, 1334, {1080, 209.52f}}}) {
    const Vector2 p = ReferenceFrame::ToScreen(c.x, c.y, c.w, c.h);
    EXPECT_NEAR(p.x, c.screen.x, 0.01f) << c.w << "x" << c.h << " " << c.x << "," << c.y;
    EXPECT_NEAR(p.y, c.screen.y, 0.01f) << c.w << "x" << c.h << " " << c.x << "," << c.y;
  }
}

TEST(AppTapAtTest, SafeAreaTakesFourInsetsAndRefusesTheRest) {
  AppOptions o;
  EXPECT_EQ(ParseArgs({"--safe-area", "88,0,68,0"}, o), std::nullopt);
  ASSERT_TRUE(o.safeArea);
  EXPECT_FLOAT_EQ(o.safeArea->top, 88);
  EXPECT_FLOAT_EQ(o.safeArea->bottom, 68);
  for (const char* bad : {"88,0,68", "88,0,68,0,1", "-1,0,0,0", "nan,0,0,0", "1e9,0,0,0", "a,b,c,d", ""}) {
    AppOptions refused;
    EXPECT_EQ(ParseArgs({"--safe-area", bad}, refused), 2) << bad;
  }
}

// The title's orange Start button at a point of its face, where no letter is (pixels count from the
// bottom), on a screen of `width` x `height`.
bool StartButtonShown(const std::vector<AppOptions::Tap>& taps, int width = 750, int height = 1334) {
  test::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = 160;
  o.width = width;
  o.height = height;
  o.seed = 1;
  o.dataDir = dir.str();
  o.screenshot = dir.File("shot.png");
  o.tapAt = taps;
  EXPECT_EQ(App(o).Run(), 0);
  auto png = Texture::LoadFromFile(dir.File("shot.png"));
  if (!png) return false;
  const Vector2 face = ReferenceFrame::ToScreen(220, 560, width, height);
  const Color c = png->GetPixel(static_cast<int>(face.x), static_cast<int>(face.y));
  return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.4f;
}

TEST(AppTapAtTest, ATapOnTheStartButtonOrTheOpenTitleStartsTheRun) {
  EXPECT_TRUE(StartButtonShown({}));
  EXPECT_FALSE(StartButtonShown({{90, 375, 528}}));
  // The open field of the title starts the run as the button does.
  EXPECT_FALSE(StartButtonShown({{90, 60, 300}}));
  // Before the title is ready (its first frames) a tap does nothing.
  EXPECT_TRUE(StartButtonShown({{0, 60, 300}}));
  // A tall phone: the same point of the reference frame is the same button.
  EXPECT_TRUE(StartButtonShown({}, 1080, 2340));
  EXPECT_FALSE(StartButtonShown({{90, 375, 528}}, 1080, 2340));
}

}  // namespace
}  // namespace wobu

// --press-back-at: the back key from the command line, here opening the exit confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/render/Texture.h"
#include "support/ParseArgs.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

using test::ParseArgs;

TEST(AppPressBackTest, TakesFramesAndRefusesNegativeOnes) {
  AppOptions o;
  EXPECT_EQ(ParseArgs({"--press-back-at", "40", "--press-back-at", "90"}, o), std::nullopt);
  EXPECT_EQ(o.pressBackAt, (std::vector<int64_t>{40, 90}));
  AppOptions bad;
  EXPECT_EQ(ParseArgs({"--press-back-at", "-1"}, bad), 2);
  AppOptions word;
  EXPECT_EQ(ParseArgs({"--press-back-at", "soon"}, word), 2);
}

// The exit confirmation's cream panel at a point of its left margin, where no text is.
bool PanelShown(const std::vector<int64_t>& presses, int64_t frames) {
  test::TempDir dir;
  AppOptions o;
  o.headless = true;
  o.frames = frames;
  o.startScene = "DialogPreview";
  o.width = 750;
  o.height = 1334;
  o.seed = 1;
  o.dataDir = dir.str();
  o.screenshot = dir.File("shot.png");
  o.pressBackAt = presses;
  EXPECT_EQ(App(o).Run(), 0);
  auto png = Texture::LoadFromFile(dir.File("shot.png"));
  if (!png) return false;
  const Color c = png->GetPixel(92, 760);
  // Cream, where the stage behind shows sky blue.
  return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f && c.b < 0.97f;
}

TEST(AppPressBackTest, TheBackKeyOpensTheExitConfirmationAndASecondPressClosesIt) {
  EXPECT_FALSE(PanelShown({}, 80));
  EXPECT_TRUE(PanelShown({40}, 80));
  EXPECT_FALSE(PanelShown({40, 70}, 110));
}

}  // namespace
}  // namespace wobu

// The end of a run's side of the screen: the native ad's slot and the pet's bonus panel.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "collection/PetDataManager.h"
#include "run/dialogs/GameOverShowNative.h"
#include "run/dialogs/MainGameOverPanel.h"
#include "run/main/GameOverSide.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "services/device/UrlOpener.h"
#include "services/sharing/DesktopShareWorker.h"
#include "support/TempDir.h"

namespace wobu::run_test {
namespace {

TEST(GameOverNative, TheSlotsRectangleInScreenPixelsFromTheTop) {
  struct Case {
    const char* what;
    float left, top, right, bottom;  // corners, screen pixels with y up
    bool horizontal;
    Rect expected;                   // left, top from the screen's top, width, height
  } cases[] = {
      {"a wide slot, filled", 40, 300, 700, 80, false, {40, 1034, 660, 220}},
      // A card's shape: as high as the slot, 1.2 times as wide, centred.
      {"a wide slot, card-shaped", 40, 300, 700, 80, true, {238, 1034, 264, 220}},
      // A tall slot: as high as it is wide, full width.
      {"a tall slot, card-shaped", 100, 900, 300, 100, true, {100, 434, 200, 200}},
  };
  for (const Case& c : cases) {
    const Rect r = GameOverShowNative::NativeRect(c.left, c.top, c.right, c.bottom, 1334, c.horizontal);
    EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(r.width, c.expected.width, 0.01f) << c.what;
    EXPECT_NEAR(r.height, c.expected.height, 0.01f) << c.what;
  }
}

TEST(GameOverNative, TheAdShowsInTheSlotAtTheEndOfARunAndLeavesWithIt) {
  RunFixture f;
  HuvrenAdManager& ads = HuvrenAdManager::Instance();
  f.BeginRun();
  ASSERT_TRUE(f.gm->gameOverSide);
  EXPECT_FALSE(f.gm->gameOverSide->IsShown());
  EXPECT_FALSE(ads.nativeVisible());
  f.gm->JumpFailed();
  f.h.RunSeconds(f.gm->resultCameraDelayTime + 0.1);
  EXPECT_TRUE(f.gm->gameOverSide->IsShown());
  EXPECT_TRUE(ads.nativeVisible());
  EXPECT_FALSE(ads.bannerVisible());
  // The slot's rectangle: the lower part of the screen, within it.
  const Rect r = ads.nativeRect();
  EXPECT_GT(r.y, 1334 * 0.6f);
  EXPECT_LE(r.y + r.height, 1334.0f);
  EXPECT_GE(r.x, 0.0f);
  EXPECT_LE(r.x + r.width, 750.0f);
  // A continue takes the slot and its ad away.
  f.gm->ChangeState(GameState::Continue);
  EXPECT_FALSE(f.gm->gameOverSide->IsShown());
  EXPECT_FALSE(ads.nativeVisible());
}

TEST(GameOverShare, TheShareButtonPostsAPictureWithoutItselfAndTheRunsScore) {
  std::vector<std::string> opened;
  UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  RunFixture f;
  test::TempDir pictures(false);
  Paths::SetPicturesDir(pictures.str());
  RenderOptions o;
  o.mode = RenderMode::Offscreen;
  o.width = 375;
  o.height = 667;
  f.h.engine().AddModule(std::make_unique<RenderModule>(o));
  f.BeginRun();
  f.score().OnlyAddScore(42);
  f.gm->JumpFailed();
  f.h.RunSeconds(f.gm->resultCameraDelayTime + 0.1);
  GameOverSide* side = f.gm->gameOverSide.Get();
  ASSERT_TRUE(side && side->IsShown());
  Button* share = side->shareButton.Get();
  ASSERT_TRUE(share && share->gameObject()->activeInHierarchy());
  AnalyticsLog::Instance().ClearRecorded();
  share->Press();
  // The button is out of the picture while it is taken, and back afterwards.
  f.h.Frame();
  EXPECT_FALSE(share->gameObject()->activeSelf());
  f.h.Frames(6);
  EXPECT_TRUE(share->gameObject()->activeSelf());
  EXPECT_FALSE(side->sharing());
  f.h.RunSeconds(1.0);
  ASSERT_EQ(opened.size(), 1u);
  // The network's page for a new post, with the message and its score.
  EXPECT_NE(opened[0].find("42"), std::string::npos) << opened[0];
  EXPECT_EQ(AnalyticsLog::Instance().Count({{"type", "event"}, {"name", "Share"}}), 1);
  EXPECT_FALSE(std::filesystem::is_empty(pictures.path() / DesktopShareWorker::FolderName));
  Paths::SetPicturesDir("");
  UrlOpener::SetLauncher(nullptr);
}

TEST(GameOverPetPanel, ThePetsBonusShowsOnlyWhenItsSkillFired) {
  struct Case {
    int petId;
    bool fired;
    int scoreBonus;  // over a score of 30
    int coins;
    bool shown;
  } cases[] = {
      {2003, true, 3, 0, true},    // Kitty: 10 % more score
      {2002, true, 0, 30, true},   // Puppy: 30 coins
      {2002, false, 0, 0, false},  // the skill did not fire
      {2004, true, 0, 0, false},   // Chick: a skill without a bonus
  };
  for (const Case& c : cases) {
    RunFixture f;
    PetSkillManager* skills = PetSkillManager::Instance();
    skills->petData = PetDataManager::Instance()->GetPetData(c.petId);
    ASSERT_TRUE(skills->petData) << c.petId;
    skills->skillFlg = c.fired;
    GameDataManager::GameData().petId = c.petId;
    f.score().OnlyAddScore(30);
    const int coinsBefore = PointManager::ownPoint;
    MainGameOverPanel* panel = f.gm->mainGameOverPanel.Get();
    ASSERT_NE(panel, nullptr);
    panel->Init();
    EXPECT_EQ(panel->panel->activeSelf(), c.shown) << c.petId;
    EXPECT_EQ(f.score().Score(), 30 + c.scoreBonus) << c.petId;
    EXPECT_EQ(PointManager::ownPoint, coinsBefore + c.coins) << c.petId;
    if (c.scoreBonus > 0) {
      EXPECT_EQ(panel->addScoreText->text(), "30 + 3");
    }
    if (c.coins > 0) {
      EXPECT_EQ(panel->addCoinText->text(), " + 30");
    }
  }
}

}  // namespace
}  // namespace wobu::run_test

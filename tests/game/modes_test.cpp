// The gravity and mission modes: the gravity unlock rules and pop-ups, the revive count, the
// mission stage order, the skip offer, the clear condition and the clear gauge.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "data/tables/MissionData.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/ModeContrl.h"
#include "modes/ModeScenes.h"
#include "modes/gravity/GravityLockPanel.h"
#include "modes/gravity/GravityModeGuide.h"
#include "modes/gravity/GravityGameOverPanel.h"
#include "modes/gravity/GravityModeManager.h"
#include "modes/gravity/GravityPanel.h"
#include "modes/gravity/GravityRewardPanel.h"
#include "modes/gravity/GravityTowerRest.h"
#include "run/controller/RunResultDisplay.h"
#include "modes/mission/MissionManager.h"
#include "modes/mission/MissionSelectDialogManager.h"
#include "collection/AvatarDataAssets.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu::run_test {
namespace {

int DesignCount(const std::string& first, const std::string& second, const std::string& third) {
  return AnalyticsLog::Instance().Count({{"type", "design"}, {"first", first}, {"second", second}, {"third", third}});
}

// The main screen, with the mode screens registered beside it.
struct ModeFixture : RunFixture {
  ModeFixture() {
    RegisterModeScenes(h.engine().scenes());
  }

  GravityModeManager* EnterGravity() {
    TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
    h.Frames(8);
    return GravityModeManager::ExistsInstance() ? GravityModeManager::Instance() : nullptr;
  }

  // The mission screen with `stage` of the first mission chosen in its dialog.
  MissionManager* EnterMission(int stage) {
    TransitionManager::Instance()->LoadScene(GameScenes::Mission);
    h.Frames(8);
    MissionSelectDialogManager* dialog = MissionSelectDialogManager::Current();
    if (!dialog) return nullptr;
    dialog->ChangePage(0, false);
    dialog->OnStageSelected(stage);
    h.Frames(3);
    return MissionManager::ExistsInstance() ? MissionManager::Instance() : nullptr;
  }
};

TEST(GravityUnlock, OpensAtTheScoreOrByTheVideo) {
  struct Case {
    const char* what;
    int highScore;
    bool unlockedByVideo;
    const char* openScore;  // remote "GravityOpenScore", empty for the default 80
    bool open;
  };
  const Case cases[] = {
      {"a best of 79", 79, false, "", false},
      {"a best of 80", 80, false, "", true},
      {"unlocked by the video", 0, true, "", true},
      {"a remote threshold of 30", 30, false, "30", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModeFixture f;
    GameDataManager::GameData().highScore = c.highScore;
    GravityModeManager::SetUnLock(c.unlockedByVideo);
    if (*c.openScore) RemoteSettings::Instance().SetOverride("GravityOpenScore", c.openScore);
    EXPECT_EQ(GravityModeManager::IsOpen(), c.open);
  }
}

TEST(GravityPops, TheOpenPanelShowsOnceAndNeverAfterAVideoUnlock) {
  {
    ModeFixture f;
    GameDataManager::GameData().highScore = 80;
    EXPECT_TRUE(GravityModeManager::CheckGravityPop());
    EXPECT_TRUE(GravityPanel::Instance()->IsShown());
    EXPECT_FALSE(GravityModeManager::CheckGravityPop());
  }
  {
    ModeFixture f;
    GameDataManager::GameData().highScore = 200;
    GravityModeManager::SetUnLock(true);
    EXPECT_FALSE(GravityModeManager::CheckGravityPop());
  }
}

TEST(GravityPops, TheCoinRewardIsPaidOnce) {
  ModeFixture f;
  GameDataManager::GameData().point = 5;
  EXPECT_FALSE(GravityModeManager::CheckRewardCoinPop());
  GravityModeManager::SetRewardCoinFlg(1);
  ASSERT_TRUE(GravityModeManager::CheckRewardCoinPop());
  GravityRewardPanel::Instance()->CloseOnClick();
  GravityRewardPanel::Instance()->CloseOnClick();  // a second press on a closed panel pays nothing
  EXPECT_EQ(GameDataManager::GameData().point, 5 + GravityRewardPanel::kRewardCoins);
  EXPECT_EQ(GravityModeManager::rewardCoinFlg(), 2);
  EXPECT_FALSE(GravityModeManager::CheckRewardCoinPop());
  // The game-over panel never makes a paid reward due again.
  GameData& data = GameDataManager::GameData();
  data.gravityPlayCount = 10;
  if (auto row = AvatarDataAssets::Find(GravityGameOverPanel::play10TimeRewardAvatarId)) data.AddAvatar(*row);
  GameObject* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<GravityGameOverPanel>();
  panel->Init(0);
  panel->UpdateAchievementUI(3);
  EXPECT_EQ(GravityModeManager::rewardCoinFlg(), 2);
}

// The main screen's way into the mode: the announcement once the best reaches the mode, its
// guide over the mode pager's arrow and then over the gravity start, and the page kept for the
// next visit.
TEST(ModePager, TheAnnouncementsGuideWalksToTheGravityStartAndThePageIsKept) {
  ModeFixture f;
  // The screen again, now with the mode pager the mode scenes bring.
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h.Frames(8);
  GameManager* gm = GameManager::Instance();
  ModeContrl* pager = ModeContrl::Find();
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->Page(), 0);
  EXPECT_EQ(ModeContrl::ModeValue(), ModeContrl::Mode::Classic);

  GameDataManager::GameData().highScore = 80;
  GameDataManager::GameData().gravityHighScore = 37;
  ASSERT_TRUE(gm->CheckPop());
  EXPECT_TRUE(GravityPanel::Instance()->IsShown());
  GravityPanel::Instance()->EnterOnClick();
  EXPECT_FALSE(GravityPanel::Instance()->IsShown());
  GravityModeGuide* guide = GravityModeGuide::Find();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(guide->gameObject()->activeSelf());
  EXPECT_FALSE(guide->enterButton->gameObject()->activeSelf());
  guide->ArrowOnClick();
  EXPECT_EQ(pager->Page(), 1);
  EXPECT_EQ(ModeContrl::ModeValue(), ModeContrl::Mode::Gravity);
  ASSERT_TRUE(guide->enterButton->gameObject()->activeSelf());
  const Vector3 enterAt = guide->enterButton->position();
  const Vector3 startAt = pager->gravityStartButton->transform()->position();
  EXPECT_NEAR(enterAt.x, startAt.x, 0.5f);
  EXPECT_NEAR(enterAt.y, startAt.y, 0.5f);
  // Shown once: the next visit's check has nothing.
  EXPECT_FALSE(gm->CheckPop());
  guide->EnterOnClick();
  f.h.Frames(8);
  ASSERT_TRUE(GravityModeManager::ExistsInstance());

  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h.Frames(8);
  pager = ModeContrl::Find();
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->Page(), 1) << "the screen opens on the mode played last";
  ASSERT_TRUE(GameManager::Instance()->scoreManager->gravityHighScoreText);
  EXPECT_EQ(GameManager::Instance()->scoreManager->gravityHighScoreText->text(), "37");
  EXPECT_TRUE(GameManager::Instance()->scoreManager->gravityHighScoreText->gameObject()->activeInHierarchy());
  pager->OnClassic();
  EXPECT_EQ(ModeContrl::ModeValue(), ModeContrl::Mode::Classic);
}

// A tap on the open title starts the mode the pager shows: the gravity page's goes to the
// gravity mode (its lock panel while it is closed), never into a classic run.
TEST(ModePager, ATapOnTheOpenTitleStartsTheModeShown) {
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open" : "closed");
    ModeFixture f;
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    f.h.Frames(8);
    ModeContrl* pager = ModeContrl::Find();
    ASSERT_TRUE(pager);
    pager->OnGravity();
    GameDataManager::GameData().highScore = open ? 80 : 10;
    GravityModeManager::SetGravityFinishMissionPop(1);
    f.h.Tap({375, 1000});
    f.h.Frames(open ? 8 : 2);
    if (open) {
      EXPECT_TRUE(GravityModeManager::ExistsInstance());
    } else {
      EXPECT_EQ(GameManager::Instance()->state, GameState::Waiting);
      EXPECT_TRUE(GravityLockPanel::Exists() && GravityLockPanel::Current()->IsShown());
    }
  }
}

// A tower that gives way under her takes her down with it: once she is well below the block she
// last stood on, the run ends as on a miss (before, she fell for ever and the run never ended).
TEST(GravityRun, FallingWithTheTowerIsAMiss) {
  ModeFixture f;
  HuvrenAdManager::Instance().SetMode(AdMode::NoReady);
  GravityModeManager* gm = f.EnterGravity();
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(gm->state, GameState::Jumping);
  const float size = gm->wobuManager->WobuSize();
  // Beside the tower, clear of every block: a little below her block is not yet a fall.
  gm->girl->transform()->SetPosition({6.0f, gm->lastLandedHeight - size, 0.0f});
  f.h.Frames(2);
  EXPECT_EQ(gm->state, GameState::Jumping);
  gm->girl->transform()->SetPosition({6.0f, gm->lastLandedHeight - size * 2.0f, 0.0f});
  f.h.Frames(2);
  EXPECT_EQ(gm->state, GameState::Result);
}

// The ten-plays avatar is granted and presented on the main screen after the tenth run, so the
// next game-over panel already shows the following row; the coins still fall due then.
TEST(GravityPops, TheCoinsFallDueOnceTheTenPlaysAvatarIsOwned) {
  ModeFixture f;
  GameData& data = GameDataManager::GameData();
  data.gravityPlayCount = 10;
  auto row = AvatarDataAssets::Find(GravityGameOverPanel::play10TimeRewardAvatarId);
  ASSERT_TRUE(row);
  GameObject* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<GravityGameOverPanel>();
  panel->Init(0);
  panel->UpdateAchievementUI(3);
  EXPECT_EQ(GravityModeManager::rewardCoinFlg(), 0) << "not owned yet: nothing due";
  data.AddAvatar(*row);
  data.AddShowAvatar(*row);
  data.gravityPlayCount = 11;
  panel->Init(0);
  EXPECT_NE(panel->currentId, GravityGameOverPanel::play10TimeRewardAvatarId);
  panel->UpdateAchievementUI(3);
  EXPECT_EQ(GravityModeManager::rewardCoinFlg(), 1);
  EXPECT_TRUE(GravityModeManager::CheckRewardCoinPop());
}

TEST(GravityRun, RevivesFollowTheirCountScoreAndVideo) {
  struct Case {
    const char* what;
    int score;
    AdMode ads;
    int misses;      // CheckEnd calls
    int offers;      // continue dialogs asked for
  };
  const Case cases[] = {
      {"one revive from 5 points", 5, AdMode::Ready, 2, 1},
      {"below 5 points", 4, AdMode::Ready, 1, 0},
      {"no video ready", 9, AdMode::NoReady, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModeFixture f;
    GravityModeManager* gm = f.EnterGravity();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->state, GameState::Jumping);
    HuvrenAdManager::Instance().SetMode(c.ads);
    gm->scoreManager->score = c.score;
    const int before = DesignCount("Ad", GravityModeManager::RevivePlace, "impression");
    for (int i = 0; i < c.misses; ++i) {
      gm->CheckEnd();
      DialogManager::ResetAll();
      TimeManager::Instance()->Reset();
    }
    EXPECT_EQ(DesignCount("Ad", GravityModeManager::RevivePlace, "impression") - before, c.offers);
    EXPECT_EQ(gm->continue_time, c.misses);
  }
}

TEST(GravityRun, AMissCountsInTheModesOwnRecord) {
  ModeFixture f;
  GameDataManager::GameData().highScore = 12;
  GravityModeManager* gm = f.EnterGravity();
  ASSERT_NE(gm, nullptr);
  f.h.Frames(2);
  gm->girl->_rigidbody->SetSimulated(false);
  gm->scoreManager->score = 7;
  gm->JumpFailed();
  f.h.RunSeconds(3.0);
  const GameData& data = GameDataManager::GameData();
  EXPECT_EQ(data.gravityPlayCount, 1);
  EXPECT_EQ(data.gravityHighScore, 7);
  EXPECT_EQ(data.playCount, 0);
  EXPECT_EQ(data.highScore, 12);
}

// The spawner stopped and the girl out of the physics: blocks land where the test puts them,
// `frames` apart, as a player would land them.
void LandTower(ModeFixture& f, GravityModeManager& gm, int blocks, int frames, float lastOffset = 0.0f) {
  WobuManager& wm = *gm.wobuManager;
  gm.girl->_rigidbody->SetSimulated(false);
  wm.ResetWobuQueue(true);
  for (int i = 0; i < blocks; ++i) {
    wm.SpawnWobu();
    Wobu* head = wm.wobuQueue.front().Get();
    Vector3 at = head->m_rightPosition;
    if (i == blocks - 1) at.x += lastOffset;
    head->transform()->SetPosition(at);
    wm.LandingWobu();
    f.h.Frames(frames);
  }
}

TEST(GravityTower, AStraightTowerOfThreeHundredStandsWithItsDeepPartAtRest) {
  ModeFixture f;
  GravityModeManager* gm = f.EnterGravity();
  ASSERT_NE(gm, nullptr);
  LandTower(f, *gm, 300, 40);
  f.h.RunSeconds(3.0);
  WobuManager& wm = *gm->wobuManager;
  EXPECT_EQ(GravityTowerRest::StandingCount(wm), 300);
  // Everything but the top few is held; the free top still stands on it.
  EXPECT_GE(gm->towerRest().restedCount(), 300 - GravityTowerRest::kFreeDepth - 1);
  Wobu* top = wm.landedWobuList.back().Get();
  EXPECT_NE(top->rigidbody->constraints(), RigidbodyConstraints2D::FreezeAll);
  // A new block comes in clear of the top and drops about a fifth of a level onto it.
  wm.SpawnWobu();
  Wobu* next = wm.wobuQueue.front().Get();
  const float gap = next->transform()->position().y - (top->transform()->position().y + wm.WobuSize());
  EXPECT_GT(gap, 0.3f);
  EXPECT_LT(gap, 0.6f);
}

TEST(GravityTower, ABlockLandedOverTheEdgeTipsOffAndTheTowerUnderItStands) {
  ModeFixture f;
  GravityModeManager* gm = f.EnterGravity();
  ASSERT_NE(gm, nullptr);
  // Its centre past the edge of the block below (2.6 wide).
  LandTower(f, *gm, 21, 40, 1.6f);
  f.h.RunSeconds(3.0);
  WobuManager& wm = *gm->wobuManager;
  Wobu* tipped = wm.landedWobuList.back().Get();
  EXPECT_LT(tipped->transform()->position().y, wm.landedWobuList[19]->transform()->position().y);
  EXPECT_EQ(GravityTowerRest::StandingCount(wm), 20);
  EXPECT_NE(tipped->rigidbody->constraints(), RigidbodyConstraints2D::FreezeAll);
}

TEST(ModeRuns, AHeldGameTakesNoJumpAndEveryRunCountsForTheAdverts) {
  for (const bool gravity : {true, false}) {
    SCOPED_TRACE(gravity ? "gravity" : "mission");
    ModeFixture f;
    const int runs = HuvrenAdManager::Instance().pacing().RunsToday();
    Girl* girl = nullptr;
    if (gravity) {
      GravityModeManager* gm = f.EnterGravity();
      ASSERT_NE(gm, nullptr);
      girl = gm->girl.Get();
    } else {
      MissionManager* mm = f.EnterMission(1);
      ASSERT_NE(mm, nullptr);
      girl = mm->girl.Get();
    }
    EXPECT_EQ(HuvrenAdManager::Instance().pacing().RunsToday(), runs + 1);
    f.h.Frames(30);
    GamePause::Hold();
    f.h.PressKey(KeyCode::Space);
    f.h.Frames(3);
    EXPECT_FALSE(girl->IsJumping());
    GamePause::Release();
    f.h.PressKey(KeyCode::Space);
    f.h.Frames(2);
    EXPECT_TRUE(girl->IsJumping());
  }
}

TEST(GravityRun, ATapOnTheEndCardGoesHomeWithoutTheWait) {
  ModeFixture f;
  GravityModeManager* gm = f.EnterGravity();
  ASSERT_NE(gm, nullptr);
  f.h.Frames(2);
  gm->girl->_rigidbody->SetSimulated(false);
  gm->scoreManager->score = 4;
  gm->JumpFailed();
  ASSERT_TRUE(f.h.RunUntil([&] { return gm->resultDisplay->IsShown(); }, 180));
  EXPECT_EQ(gm->resultDisplay->score(), 4);
  EXPECT_TRUE(gm->resultDisplay->newBest());
  f.h.RunSeconds(0.5);
  f.h.Tap({375, 1000});
  // The zoom (1 s) and the advert's answer still come first; the 3 s wait does not.
  EXPECT_TRUE(f.h.RunUntil([] { return GameManager::ExistsInstance(); }, 90));
  EXPECT_EQ(GameDataManager::GameData().gravityPlayCount, 1);
}

TEST(MissionOrder, StagesOpenOneAfterAnother) {
  ModeFixture f;
  MissionData m;
  m.id = 1;
  m.maxStage = 10;
  GameData& data = GameDataManager::GameData();
  EXPECT_TRUE(MissionManager::IsStageOpen(m, 1));
  EXPECT_FALSE(MissionManager::IsStageOpen(m, 2));
  data.MissionClear(1, 1);
  EXPECT_TRUE(MissionManager::IsStageOpen(m, 2));
  EXPECT_FALSE(MissionManager::IsStageOpen(m, 3));
  EXPECT_FALSE(MissionManager::IsStageOpen(m, 11));
  data.highScore = 49;
  EXPECT_FALSE(MissionManager::IsOpen());
  data.highScore = 50;
  EXPECT_TRUE(MissionManager::IsOpen());
}

TEST(MissionSkip, EveryThirdFailureOfAnUnclearedStageOffersIt) {
  ModeFixture f;
  MissionData m;
  m.id = 2;
  m.maxStage = 10;
  GameData& data = GameDataManager::GameData();
  const bool expected[] = {false, false, true, false, false, true};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(MissionManager::CountFailureAndCheckSkip(data, m, 4), expected[i]);
  }
  data.MissionClear(2, 5);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(MissionManager::CountFailureAndCheckSkip(data, m, 5));
  EXPECT_EQ(data.GetMissionFailedCount(2, 5), 0);
}

TEST(MissionClear, TheGaugeFillsTowardsEachReward) {
  MissionData m;
  m.maxStage = 10;
  EXPECT_EQ(MissionManager::ClearGauge(m, 5), std::make_pair(0.8f, 1.0f));
  EXPECT_EQ(MissionManager::ClearGauge(m, 10), std::make_pair(0.8f, 1.0f));
  EXPECT_EQ(MissionManager::ClearGauge(m, 1), std::make_pair(0.0f, 0.2f));
  m.maxStage = 9;  // the middle reward at stage 4
  EXPECT_EQ(MissionManager::ClearGauge(m, 4), std::make_pair(0.75f, 1.0f));
}

TEST(MissionClear, OnlyTheTopOfTheLastLandableBlockClears) {
  ModeFixture f;
  MissionManager* mm = f.EnterMission(1);
  ASSERT_NE(mm, nullptr);
  ASSERT_EQ(mm->state, GameState::Jumping);
  ASSERT_GT(mm->targetCount, 1);
  WobuManager& wm = *mm->wobuManager;
  Girl& girl = *mm->girl;
  girl._rigidbody->SetSimulated(false);
  auto landAtLevel = [&](int level) {
    wm.ResetWobuQueue(false);
    wm.stackCounter = level;
    wm.spawnData = wm.chooseableSpawnDataList.front();
    wm.SpawnWobu();
    girl.transform()->SetPosition({0.0f, wm.WobuSize() * static_cast<float>(level + 1), 0.0f});
    mm->JumpSucceeded();
  };
  for (int level = 0; level < mm->targetCount - 1; ++level) landAtLevel(level);
  EXPECT_EQ(mm->state, GameState::Jumping) << "a lower block does not clear";
  EXPECT_EQ(mm->jumpCount, mm->targetCount - 1);
  landAtLevel(mm->targetCount - 1);
  EXPECT_EQ(mm->state, GameState::Clear);
  f.h.RunSeconds(1.0);
  EXPECT_TRUE(GameDataManager::GameData().CheckMissionCleared(1, 1));
}

}  // namespace
}  // namespace wobu::run_test

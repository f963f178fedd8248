// The gacha: prices, the weighted draw of unowned shop rows, the sold-out shutter, the free
// coins every 30 minutes, the stage form and the acquisition check's way there.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CollectionFixture.h"
#include "collection/gacha/GachaManager.h"
#include "data/Const.h"
#include "core/StringFormat.h"
#include "framework/fade/FadeManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/score/GameLogic.h"
#include "services/popup/PopViewQueue.h"

namespace wobu::run_test {
namespace {

// The coins as the main screen holds them (it writes its balance into the record as it goes).
void SetCoins(int coins) {
  GameDataManager::GameData().point = coins;
  PointManager::ownPoint = coins;
}

GachaManager* OpenGacha(CollectionFixture& f) {
  TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
  GachaManager* gacha = nullptr;
  f.h.RunUntil([&gacha] { return (gacha = GameObject::FindObjectOfType<GachaManager>()) && gacha->started(); }, 300);
  f.h.Frames(2);
  return gacha;
}

// Draws once and waits for the box to open and the buttons to come back.
void Draw(CollectionFixture& f, GachaManager& g) {
  g.OnGacha();
  ASSERT_TRUE(f.h.RunUntil([&g] { return !g.drawing; }, 600));
}

TEST(Gacha, EachDrawCostsMoreAndGivesAnUnownedShopAvatarTillTheShutterCloses) {
  CollectionFixture f;
  SetCoins(1000000);
  GachaManager* g = OpenGacha(f);
  ASSERT_NE(g, nullptr);
  const size_t rows = GachaManager::GetChooseableDataList(GameDataManager::GameData()).size();
  ASSERT_EQ(rows, 13u);
  std::set<int> drawn;
  int spent = 0;
  for (size_t i = 0; i < rows; ++i) {
    GameData& data = GameDataManager::GameData();
    const int price = GameLogic::GachaCost(static_cast<int>(i));
    // The price shown is the next draw's.
    EXPECT_EQ(g->priceText->text(), Format("{0:N0}", price));
    const int before = data.point;
    Draw(f, *g);
    EXPECT_EQ(data.point, before - price);
    EXPECT_EQ(data.gachaCount, static_cast<int>(i) + 1);
    ASSERT_TRUE(g->lastDrawn);
    EXPECT_EQ(g->lastDrawn->AcquisitionCondition(), AcquisitionCondition::Gacha);
    EXPECT_TRUE(drawn.insert(g->lastDrawn->id).second) << "drawn twice: " << g->lastDrawn->id;
    spent += price;
  }
  EXPECT_EQ(spent, 20 + 100 + 300 + 600 + 900 + 1200 + 1500 + 1800 + 2100 + 2400 + 2700 + 3000 + 3300);
  // Sold out: the shutter, no draw, no free coins, and a draw takes nothing.
  EXPECT_TRUE(g->closedShutter->activeSelf());
  EXPECT_FALSE(g->gachaButton->gameObject()->activeSelf());
  EXPECT_FALSE(g->adRewardButton->gameObject()->activeSelf());
  const int coins = GameDataManager::GameData().point;
  g->OnGacha();
  EXPECT_FALSE(g->drawing);
  EXPECT_EQ(GameDataManager::GameData().point, coins);
  // Saved after every draw.
  EXPECT_TRUE(f.data.Exists("Main_Data.kemri"));
}

TEST(Gacha, TooFewCoinsDisablesTheDrawAndADrawDoesNothing) {
  CollectionFixture f;
  SetCoins(19);
  GachaManager* g = OpenGacha(f);
  EXPECT_FALSE(g->gachaButton->interactable());
  EXPECT_TRUE(g->notEnough->activeSelf());
  g->OnGacha();
  EXPECT_FALSE(g->drawing);
  EXPECT_EQ(GameDataManager::GameData().gachaCount, 0);
  EXPECT_EQ(GameDataManager::GameData().point, 19);
}

TEST(Gacha, TheDrawFollowsTheWeightsOfTheUnownedRows) {
  // Only the robot (weight 20) and the night angel (weight 20) and the cheerleader (100) unowned.
  CollectionFixture f;
  std::map<int, int> counts;
  GachaManager* g = OpenGacha(f);
  for (int i = 0; i < 400; ++i) {
    GameData& data = GameDataManager::GameData();
    data.avatarIdList.clear();
    for (auto& row : GachaManager::GetChooseableDataList(data))
      if (row->id != 26 && row->id != 35 && row->id != 38) data.avatarIdList.push_back(row->id);
    data.gachaCount = 0;
    SetCoins(100000);
    g->drawing = false;
    g->OnGacha();
    counts[g->lastDrawn->id] += 1;
  }
  EXPECT_EQ(counts.size(), 3u);
  // 100 : 20 : 20 of 400 draws: about 286, 57, 57.
  EXPECT_NEAR(counts[26], 286, 45);
  EXPECT_NEAR(counts[35], 57, 30);
  EXPECT_NEAR(counts[38], 57, 30);
}

TEST(Gacha, FreeCoinsAtMostEveryThirtyMinutesAlsoAcrossARestart) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  data.adCount = 2;
  data.gachaCount = 1;
  GachaManager* g = OpenGacha(f);
  EXPECT_TRUE(g->adRewardButton->interactable());
  EXPECT_EQ(g->adRewardText->text(), "+170");
  const int coins = data.point;
  g->ShowAd();
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
  EXPECT_EQ(GameDataManager::GameData().point, coins + 170);
  EXPECT_EQ(GameDataManager::GameData().adCount, 3);
  // Now the countdown: 30:00 and counting.
  EXPECT_FALSE(g->adRewardButton->interactable());
  GameObject* panel = g->remainingTimeText->transform()->parent()->gameObject();
  EXPECT_TRUE(panel->activeSelf());
  f.h.Frame();
  EXPECT_EQ(g->remainingTimeText->text(), "30:00");
  // Leaving and coming back 29 minutes later: still waiting.
  GameDataManager::SaveGameData();
  f.h.AdvanceUtc(29 * 60.0);
  g = OpenGacha(f);
  EXPECT_FALSE(g->adRewardButton->interactable());
  EXPECT_EQ(g->remainingTimeText->text(), "01:00");
  f.h.AdvanceUtc(60.0);
  f.h.Frames(2);
  EXPECT_TRUE(g->adRewardButton->interactable());
  EXPECT_FALSE(panel && g->remainingTimeText->transform()->parent()->gameObject()->activeSelf());
}

TEST(Gacha, AFailedFreeCoinVideoPaysNothing) {
  for (AdMode mode : {AdMode::NoNet, AdMode::NoReady, AdMode::Fail, AdMode::Cancel}) {
    SCOPED_TRACE(ToString(mode));
    CollectionFixture f;
    GachaManager* g = OpenGacha(f);
    HuvrenAdManager::Instance().SetMode(mode);
    g->ShowAd();
    f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 0.5);
    EXPECT_NE(PopViewQueue::Current(), nullptr);
    EXPECT_EQ(GameDataManager::GameData().point, 0);
    EXPECT_TRUE(g->adRewardButton->interactable());
  }
}

TEST(Gacha, TwoEarnedStagesArePresentedOneAfterTheOtherThenTheMainScreen) {
  // Best 150 and 10 days: Sunset City and Under the Sea, in sheet order.
  CollectionFixture f([] {
    GameData& data = GameDataManager::GameData();
    data.highScore = 150;
    data.dailyLoginCount = 10;
    data.lastPlayTime = DateTime::UtcNow().ToBinary();
    // Their avatars (30, 100) were shown already.
    for (int id : {7, 8, 16, 17, 18, 19}) data.avatarIdListShowed.push_back(id);
  });
  // The main screen's check leaves for the shop (once the start-up's fade has opened).
  EXPECT_FALSE(f.gm->canvas->gameObject()->activeSelf());
  ASSERT_TRUE(f.WaitLoaded(GameScenes::Gacha));
  for (int stage : {1003, 1005}) {
    SCOPED_TRACE(stage);
    GachaManager* g = nullptr;
    ASSERT_TRUE(f.h.RunUntil([&] {
      g = GameObject::FindObjectOfType<GachaManager>();
      return g && g->presentedStage && g->presentedStage->id == stage;
    }, 600));
    EXPECT_TRUE(GameDataManager::GameData().HasAvatar(stage));
    EXPECT_TRUE(g->stageForm->activeSelf());
    EXPECT_FALSE(g->drawForm->activeSelf());
    // Seen, not behind the fade that left the main screen.
    f.h.RunSeconds(0.6);
    EXPECT_LT(FadeManager::Instance()->fadeAlpha, 0.01f);
  }
  ASSERT_TRUE(f.h.RunUntil([] { return GameManager::ExistsInstance() && !GameObject::FindObjectOfType<GachaManager>(); }, 900));
  EXPECT_FALSE(LocalCacheManager::Exists(Const::TransitionFromMainTag));
}

TEST(Gacha, TheVideoStageIsPresentedAfterItsVideo) {
  CollectionFixture f;
  GachaManager::showVideoGetWobu = true;
  GachaManager* g = OpenGacha(f);
  ASSERT_TRUE(g->presentedStage);
  EXPECT_EQ(g->presentedStage->id, AvatarData::videoGetWobuId);
  EXPECT_FALSE(GachaManager::showVideoGetWobu);
  EXPECT_TRUE(GameDataManager::GameData().HasAvatar(AvatarData::videoGetWobuId));
  // Its condition is no condition: the plate is clear.
  EXPECT_EQ(g->conditionText->text(), "");
}

}  // namespace
}  // namespace wobu::run_test

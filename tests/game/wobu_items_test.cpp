// The special blocks a run offers: the waiting special (avatar reward or pet egg) and the item
// schedule across runs, with its store keys.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "data/Const.h"
#include "data/tables/AvatarData.h"
#include "services/analytics/AnalyticsLog.h"

namespace wobu::tower_test {
namespace {

using ItemTest = TowerTest;

// Builds the store key of one entry of the land list. The constant holds the part up to the index,
// and the closing bracket is added here. Tests also use the key to show that an entry is absent,
// which a misspelt key would pass, so the format has to stay the one the manager writes.
std::string LandKey(int i) { return Const::item_landList + std::to_string(i) + "]"; }

// Each row sets up the record, cache and settings first, because Initialize is where the waiting
// special gets picked. An egg wins over an avatar when both are possible, and a recent reward or
// an offer declined at the current play count leaves no special.
TEST_F(ItemTest, WaitingSpecialIsChosenAtTheStartOfARun) {
  struct Case {
    const char* name;
    int playCount;
    int declinedAt;  // the cache value, -1 for none
    bool shownRecently;
    bool petOn;
    bool canDrawPet;
    WobuType expected;
  };
  const Case cases[] = {
      {"first run", 0, -1, false, true, true, WobuType::Default},
      {"avatar", 3, -1, false, true, false, WobuType::Avatar},
      {"egg", 3, -1, false, true, true, WobuType::PetEgg},
      {"pets off", 3, -1, false, false, true, WobuType::Avatar},
      {"reward shown less than 20 minutes ago", 3, -1, true, true, true, WobuType::Default},
      {"declined an offer in this play count", 3, 3, false, true, true, WobuType::Default},
      {"declined earlier", 3, 2, false, true, false, WobuType::Avatar},
  };
  for (const Case& c : cases) {
    GameDataManager::Reset();
    GameData& record = GameDataManager::GameData();
    record.playCount = c.playCount;
    if (c.shownRecently) record.ShowedAdReward(AdRewardType::Avatar);
    LocalCacheManager::Clear();
    // A row with -1 writes nothing, so the key is absent rather than stored as -1. With a play
    // count of 3, a cached 3 blocks the offer and a cached 2 does not.
    if (c.declinedAt >= 0) LocalCacheManager::Save<int>(Const::AdRewardAvatarPlayCountCacheTag, c.declinedAt);
    RemoteSettings::Instance().SetOverride("Pet", c.petOn ? "on" : "off");
    // An egg chance of 1 keeps the egg row from depending on the draw.
    WobuManager::getPetRandom = 1.0f;
    manager->canDrawPet = [&] { return c.canDrawPet; };
    manager->Initialize();
    EXPECT_EQ(manager->waitingWobuType, c.expected) << c.name;
  }

  // Once every reward avatar is owned there is no avatar offer.
  GameDataManager::Reset();
  GameData& record = GameDataManager::GameData();
  record.playCount = 3;
  // The cache and settings are still those of the last row, which gave an avatar at play count 3.
  // Owning the reward avatars is therefore the one difference that turns the result into Default.
  for (const auto& row : tables->GetBaseDataList<AvatarData>(Const::AvatarDataSheet))
    if (row->AcquisitionCondition() == AcquisitionCondition::AdRewardWobu) record.AddAvatar(*row);
  manager->canDrawPet = [] { return false; };
  manager->Initialize();
  EXPECT_EQ(manager->waitingWobuType, WobuType::Default);
}

TEST_F(ItemTest, PetSkillsSetTheEggChance) {
  manager->ResetPetSkill();
  // Without an override the chance is 0.8, and SetPetRandom adds to it: 0.8 + 0.1 = 0.9.
  EXPECT_FLOAT_EQ(WobuManager::getPetRandom, 0.8f);
  manager->SetPetRandom(0.1f);
  EXPECT_FLOAT_EQ(WobuManager::getPetRandom, 0.9f);
  // The setting is a percentage, so "50" gives 0.5. The reset replaces the chance, which drops the
  // 0.1 added before, and it also clears a rocket count left by a skill.
  RemoteSettings::Instance().SetOverride("pet_rate", "50");
  manager->skillRocketLandNum = 7;
  manager->ResetPetSkill();
  EXPECT_FLOAT_EQ(WobuManager::getPetRandom, 0.5f);
  EXPECT_EQ(manager->skillRocketLandNum, 0);
}

class ItemScheduleTest : public TowerTest {
 protected:
  void SetUp() override {
    TowerTest::SetUp();
    GameData& record = GameDataManager::GameData();
    // Play count 5 and score 20 against a high score of 100 make a run that counts for the
    // schedule, unless a test changes them.
    record.playCount = 5;
    record.highScore = 100;
    score = 20;
  }

  // One classic run that lands `landed` blocks and ends; a new scene each time.
  void PlayRun(int landed) {
    manager = NewManager();
    manager->Initialize();
    // Initialize loads the real spawn tables, so the fixture's rows must go in after it or they
    // would be replaced.
    UseFixtureSheets();
    for (int i = 0; i < landed; ++i) SpawnAndLand();
    WobuManager::AddIemFrontX();
    // GameOverCheckItem judges the play count as it stands after the run, so the increment has to
    // come first.
    ++GameDataManager::GameData().playCount;
    manager->GameOverCheckItem();
  }

  // A new process: the static list comes back from the store.
  static void Restart() {
    WobuManager::landList.clear();
    // InitItem loads the list just once while this flag is used up. Without setting it again the
    // cleared list would stay empty.
    WobuManager::firstInitFlg = true;
    WobuManager::InitItem();
  }
};

TEST_F(ItemScheduleTest, TwoRunsBelowTheHighScoreOfferTheItemAtTheLowerHeight) {
  WobuManager::InitItem();
  PlayRun(12);
  PlayRun(7);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("doNotGetHightScoreNumber", 0), 2);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt(LandKey(0), -1), 12);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt(LandKey(1), -1), 7);
  Restart();
  EXPECT_EQ(WobuManager::landList, (std::vector<int>{12, 7}));

  AnalyticsLog::Instance().ClearRecorded();
  // Events recorded by the two earlier runs are dropped, so the count of 1 below belongs to the
  // next Initialize.
  const nlohmann::json trigger = {{"type", "design"}, {"first", "Behavior"}, {"second", "Prop"}, {"third", "trigger"}};
  const nlohmann::json success = {{"type", "design"}, {"first", "Behavior"}, {"second", "Prop"}, {"third", "success"}};
  manager = NewManager();
  manager->Initialize();
  EXPECT_EQ(AnalyticsLog::Instance().Count(trigger), 1);
  EXPECT_TRUE(manager->BoolShowItemFlg());
  EXPECT_TRUE(manager->firstItemFlg);
  // The stored heights are 12 and 7, and the lower one becomes the item's level.
  EXPECT_EQ(manager->next_item_WobuCount, 7);
  UseFixtureSheets();
  // Six landed blocks bring the run to level 7. Rocket or shield is drawn at random, so the check
  // on the seventh block accepts both.
  for (int i = 0; i < 6; ++i) {
    manager->SpawnWobu();
    EXPECT_EQ(Newest()->WobuType(), WobuType::Default) << "level " << i + 1;
    manager->LandingWobu();
  }
  manager->SpawnWobu();
  const WobuType item = Newest()->WobuType();
  EXPECT_TRUE(item == WobuType::Rocket || item == WobuType::Shield) << "the item is the seventh block";
  manager->SpawnWobu();
  EXPECT_EQ(Newest()->WobuType(), WobuType::Default) << "one item until the next is planned";

  // Landing on it clears the schedule.
  manager->SuccessTriggerItem();
  EXPECT_EQ(AnalyticsLog::Instance().Count(success), 1);
  EXPECT_FALSE(manager->firstItemFlg);
  // The default of -1 tells a stored 0 from a deleted key: the counter is written back as 0, while
  // the land entries are removed.
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("doNotGetHightScoreNumber", -1), 0);
  EXPECT_FALSE(EncryptedKeyValueStore::HasKey(LandKey(0)));
  EXPECT_FALSE(EncryptedKeyValueStore::HasKey(LandKey(1)));
  EXPECT_TRUE(WobuManager::landList.empty());
  // The next one comes "add_item_every_M" levels higher.
  manager->SetNextItem();
  EXPECT_TRUE(manager->last_item_over);
  // The distance is measured from the present tower, so 6 landed blocks put the next item at 6 +
  // 15 = 21.
  EXPECT_EQ(manager->next_item_WobuCount, manager->LandedWobuCount() + 15);
}

// A run counts when its score does not exceed the high score of 100, so 100 counts and 101 does
// not. A planned item that is still due overrides this: the last row counts with a score of 500.
TEST_F(ItemScheduleTest, WhichRunsCountForTheSchedule) {
  struct Case {
    const char* name;
    int playCount;  // after the run
    int score;
    bool propSwitch;
    bool itemPlanned;  // an item was planned by the every-M rule (not the first item)
    bool firstItemDue;
    bool counts;
  };
  const Case cases[] = {
      {"below the high score", 5, 20, true, false, false, true},
      {"equal to the high score", 5, 100, true, false, false, true},
      {"beat the high score", 5, 101, true, false, false, false},
      {"the first run", 1, 20, true, false, false, false},
      {"items switched off", 5, 20, false, false, false, false},
      {"an item was planned", 5, 20, true, true, false, false},
      {"the planned item never came", 5, 500, true, true, true, true},
  };
  for (const Case& c : cases) {
    // Store and list are both emptied, so a count of 1 or a single entry can come only from this
    // row's run.
    EncryptedKeyValueStore::DeleteAll();
    WobuManager::landList.clear();
    RemoteSettings::Instance().ClearOverrides();
    manager = NewManager();
    manager->Initialize();
    UseFixtureSheets();
    for (int i = 0; i < 4; ++i) SpawnAndLand();
    GameDataManager::GameData().playCount = c.playCount;
    score = c.score;
    if (!c.propSwitch) RemoteSettings::Instance().SetOverride("PropSwitch", "off");
    // Initialize works out these flags itself, so the row's values are set after it and just
    // before the check that reads them.
    manager->boolShowItemFlg = c.itemPlanned;
    manager->firstItemFlg = c.firstItemDue;
    manager->GameOverCheckItem();
    EXPECT_EQ(EncryptedKeyValueStore::GetInt("doNotGetHightScoreNumber", 0), c.counts ? 1 : 0) << c.name;
    // The entry is the number of landed blocks, 4 here, and not the score.
    EXPECT_EQ(WobuManager::landList, c.counts ? std::vector<int>{4} : std::vector<int>{}) << c.name;
    EXPECT_EQ(EncryptedKeyValueStore::HasKey(LandKey(0)), c.counts) << c.name;
  }
}

// ResetItem derives its flags from stored counts and remote switches. The first item needs 2 runs
// below the high score and enough runs since install: 3 against a limit of 3 passes, 2 does not,
// and 0 fails even against a limit of 0. Choosing items outside the run turns off both rules,
// whatever M_Switch says.
TEST_F(ItemScheduleTest, ItemAttributesFollowTheSwitchesAndTheFrontCount) {
  struct Case {
    const char* name;
    int frontX;  // -2 for a key never written
    const char* frontXDontShowItem;
    int doNotCount;
    const char* propsOutside;
    const char* mSwitch;
    bool show;
    bool everyM;
  };
  const Case cases[] = {
      {"old installation", -2, "0", 2, "off", "on", true, true},
      {"too few runs below the high score", -2, "0", 1, "off", "on", false, true},
      {"the very first run after install", 0, "0", 2, "off", "on", false, true},
      {"runs counted since install", 3, "3", 2, "off", "on", true, true},
      {"not yet enough runs since install", 2, "3", 2, "off", "off", false, false},
      {"items chosen outside the run", -2, "0", 5, "on", "on", false, false},
  };
  for (const Case& c : cases) {
    EncryptedKeyValueStore::DeleteAll();
    RemoteSettings::Instance().ClearOverrides();
    // The -2 is a mark in the table and is not stored. A missing key is the state under test, and
    // it does not hold the item back.
    if (c.frontX != -2) EncryptedKeyValueStore::SetInt("itemFrontX", c.frontX);
    EncryptedKeyValueStore::SetInt("doNotGetHightScoreNumber", c.doNotCount);
    RemoteSettings::Instance().SetOverride("frontXDontShowItem", c.frontXDontShowItem);
    RemoteSettings::Instance().SetOverride("PropsOutside", c.propsOutside);
    RemoteSettings::Instance().SetOverride("M_Switch", c.mSwitch);
    // The last two entries are 4 and 6, so an item that shows is due at level 4.
    WobuManager::landList = {9, 4, 6};
    manager->ResetItem();
    EXPECT_EQ(manager->BoolShowItemFlg(), c.show) << c.name;
    EXPECT_EQ(manager->firstItemFlg, c.show) << c.name;
    EXPECT_EQ(manager->boolEveryMShowItemFlg, c.everyM) << c.name;
    if (c.show) {
      EXPECT_EQ(manager->next_item_WobuCount, 4) << c.name << ": the lower of the last two";
    }
  }
}

// A launch count of 1 starts the front count at 0, and each AddIemFrontX then raises it by one.
TEST_F(ItemScheduleTest, FirstLaunchStartsTheFrontCountOncePerProcess) {
  EncryptedKeyValueStore::SetInt("Huvren_LAUNCH_COUNT", 1);
  WobuManager::InitItem();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("itemFrontX", -1), 0);
  WobuManager::AddIemFrontX();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("itemFrontX", -1), 1);
  // The entry is stored after the first load, so an empty list shows that the second InitItem did
  // not read the store.
  EncryptedKeyValueStore::SetInt(LandKey(0), 3);
  WobuManager::InitItem();
  EXPECT_TRUE(WobuManager::landList.empty()) << "once per process";

  // An installation whose first launch came before the count stays at -1 and is never counted.
  EncryptedKeyValueStore::DeleteAll();
  EncryptedKeyValueStore::SetInt("Huvren_LAUNCH_COUNT", 4);
  Restart();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("itemFrontX", -1), -1);
  WobuManager::AddIemFrontX();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("itemFrontX", -1), -1);
}

TEST_F(ItemScheduleTest, ItemAtLevelOneSkipsTheFirstSpawnAndShieldsComeOnce) {
  // The schedule is set by hand: an item is open and due at level 1. The first spawn still comes
  // out plain, and the item takes the second spawn although nothing has landed in between.
  manager->boolShowItemFlg = true;
  manager->last_item_over = true;
  manager->next_item_WobuCount = 1;
  UseFixtureSheets();
  manager->SpawnWobu();
  EXPECT_EQ(Newest()->WobuType(), WobuType::Default) << "never the very first spawn of the run";
  manager->SpawnWobu();
  const WobuType item = Newest()->WobuType();
  EXPECT_TRUE(item == WobuType::Rocket || item == WobuType::Shield);

  // After a shield every further item is a rocket.
  RemoteSettings::Instance().SetOverride("roketRadomPercent", "0");
  manager->isShowShieldFlg = false;
  // At 0 percent the draw gives a shield and sets the flag. The flag then outranks the percentage,
  // so the next five are rockets although the setting is still 0.
  EXPECT_EQ(manager->GetTypeByRadom(), WobuType::Shield);
  EXPECT_TRUE(manager->isShowShieldFlg);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->GetTypeByRadom(), WobuType::Rocket);
  RemoteSettings::Instance().SetOverride("roketRadomPercent", "100");
  manager->isShowShieldFlg = false;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->GetTypeByRadom(), WobuType::Rocket);
}

// With the every-M rule on, Continue opens the next item again. With the rule off, SetNextItem
// closes the schedule and puts its level back to 0.
TEST_F(ItemScheduleTest, AContinueReopensTheEveryMItem) {
  manager->Initialize();
  UseFixtureSheets();
  manager->boolShowItemFlg = true;
  manager->boolEveryMShowItemFlg = true;
  manager->last_item_over = false;
  manager->Continue();
  EXPECT_TRUE(manager->last_item_over);
  manager->boolEveryMShowItemFlg = false;
  manager->SetNextItem();
  EXPECT_FALSE(manager->last_item_over);
  EXPECT_EQ(manager->next_item_WobuCount, 0);
}

}  // namespace
}  // namespace wobu::tower_test

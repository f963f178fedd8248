// The catalogue's seventeen conditions, their texts and progress, and the acquisition check.
#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/GetAvatarAdButton.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "data/Const.h"
#include "engine/ui/Button.h"
#include "engine/time/DateTime.h"
#include "services/remote/RemoteSettings.h"

namespace wobu::run_test {
namespace {

// Builds a row in memory, so a condition can be tried with a chosen value whatever the sheet
// holds. Fields not set here keep their defaults.
AvatarData RowOf(AcquisitionCondition condition, int value, int id = 500) {
  AvatarData row;
  row.id = id;
  row.category = static_cast<int32_t>(AvatarCategory::Avatar);
  row.acquisitionCondition = static_cast<int32_t>(condition);
  row.value = value;
  return row;
}

// Every condition at its threshold: one below is not met, the threshold is.
TEST(AvatarConditions, EachConditionIsMetExactlyAtItsThreshold) {
  CollectionFixture f;
  struct Case {
    AcquisitionCondition condition;
    void (*set)(GameData&, int);  // nothing: never met by the check
  };
  // The lambdas capture nothing, so they convert to plain function pointers, and nullptr can mark
  // a condition that no counter meets.
  const Case cases[] = {
      {AcquisitionCondition::Default, nullptr},
      {AcquisitionCondition::Gacha, nullptr},
      {AcquisitionCondition::PlayDays, [](GameData& d, int v) { d.dailyLoginCount = v; }},
      {AcquisitionCondition::HighScore, [](GameData& d, int v) { d.highScore = v; }},
      {AcquisitionCondition::TotalScore, [](GameData& d, int v) { d.totalScore = v; }},
      {AcquisitionCondition::PlayCount, [](GameData& d, int v) { d.playCount = v; }},
      {AcquisitionCondition::GachaCount, [](GameData& d, int v) { d.gachaCount = v; }},
      {AcquisitionCondition::AdCount, [](GameData& d, int v) { d.adCount = v; }},
      {AcquisitionCondition::AdRewardWobu, nullptr},
      {AcquisitionCondition::OwnedFromStart, nullptr},
      {AcquisitionCondition::Mission, nullptr},
      {AcquisitionCondition::LimitActivityTotalScore, nullptr},
      {AcquisitionCondition::LimitActivityVideoCount, nullptr},
      {AcquisitionCondition::GravityPlayCount, [](GameData& d, int v) { d.gravityPlayCount = v; }},
      {AcquisitionCondition::NotAvailable, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.condition));
    const AvatarData row = RowOf(c.condition, 7);
    // New for each case, so a counter raised for one condition can't meet the next.
    GameData data;
    if (!c.set) {
      // Whatever the counters say.
      data.dailyLoginCount = data.highScore = data.totalScore = data.playCount = 1000;
      EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(row, data));
      // -1 means there is no gauge at all, which differs from 0, a gauge with no progress yet. The
      // text is empty to match.
      EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgress(row, data), -1.0f);
      EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgressText(row, data), "");
      continue;
    }
    // With a value of 7, a counter of 6 shows "6/7" and a progress of about 0.857, and is still
    // one short.
    c.set(data, 6);
    EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(row, data));
    EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgressText(row, data), "6/7");
    EXPECT_NEAR(AvatarDataConditions::GetAcquisitionConditionProgress(row, data), 6.0f / 7.0f, 1e-6f);
    c.set(data, 7);
    EXPECT_TRUE(AvatarDataConditions::CheckGetAvatar(row, data));
    c.set(data, 9);
    // Not clamped: above 1 once met.
    EXPECT_NEAR(AvatarDataConditions::GetAcquisitionConditionProgress(row, data), 9.0f / 7.0f, 1e-6f);
    // A counting row of value 0 is met at once.
    GameData fresh(GameData::ZeroTag{});
    // The counter only has to reach the value, so 0 against 0 is already enough.
    EXPECT_TRUE(AvatarDataConditions::CheckGetAvatar(RowOf(c.condition, 0), fresh));
  }
}

// Covers rows whose answer depends on more than one counter and the row's value. One record is
// carried through all the steps, so a counter set early still holds later on.
TEST(AvatarConditions, RowsWithTheirOwnRules) {
  CollectionFixture f;
  GameData data;
  data.adCount = 50;
  // The video stage is never granted by the check, whatever its counter.
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*f.Row(AvatarData::videoGetWobuId), data));

  // Gravity pets: the record's gravity best against the pet's getValue (Penguin: 30).
  const auto penguin = f.Row(2006);
  // One below the Penguin's 30, then exactly 30: the same threshold rule as for the plain
  // counters, but with the limit read from the pet's record.
  data.gravityHighScore = 29;
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*penguin, data));
  EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgressText(*penguin, data), "29/30");
  data.gravityHighScore = 30;
  EXPECT_TRUE(AvatarDataConditions::CheckGetAvatar(*penguin, data));
  // A random-way pet has no gauge and is never met by the check.
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*f.Row(2003), data));
  EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgress(*f.Row(2003), data), -1.0f);
  // With "Pet" off there is no pet record: never met, no progress.
  RemoteSettings::Instance().SetOverride("Pet", "off");
  // The gravity best is still 30, which met the condition above, so the refusal comes from the
  // switch alone.
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*penguin, data));
  EXPECT_EQ(AvatarDataConditions::GetAcquisitionConditionProgressText(*penguin, data), "");
  RemoteSettings::Instance().SetOverride("Pet", "on");

  // EnglishDefault: plays, only while "piza_default" is on.
  const auto pizza = f.Row(64);
  // One play is enough for this row, so the first refusal is due to the switch. Going back to 0
  // plays with the switch on shows that both are needed.
  data.playCount = 1;
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*pizza, data));
  RemoteSettings::Instance().SetOverride("piza_default", "on");
  EXPECT_TRUE(AvatarDataConditions::CheckGetAvatar(*pizza, data));
  data.playCount = 0;
  EXPECT_FALSE(AvatarDataConditions::CheckGetAvatar(*pizza, data));
}

TEST(AvatarConditions, NamesAndConditionTextsInTheGamesLanguage) {
  CollectionFixture f;
  struct Case {
    int id;
    const char* name;
    const char* condition;
  };
  // The numbers in the texts belong to the sheet rows, so changing a row's value there, such as
  // Detective's 30, means changing the text here too.
  const Case cases[] = {
      {7, "Detective", "Best score 30"},          {12, "Pilot", "Total score 1000"},
      {3, "Sporty Girl", "Play 3 times"},         {16, "Bunny Hood", "Play on 2 days"},
      {21, "Froggy", "Draw 3 times in the Shop"}, {23, "Shark Hood", "Watch 5 videos"},
      {26, "Cheerleader", "Get it in the Shop"},  {39, "Rock Star", "Land on a gift block"},
      {2, "Schoolgirl", "A welcome gift"},        {46, "Sky Fairy", "Clear the mission"},
      {68, "Gravity Hero", "Play Gravity 10 times"}, {2002, "Puppy", "Hatch it from an egg"},
      {66, "Princess", "Event: total score 300"}, {45, "Moon Rabbit", "Not available yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto row = f.Row(c.id);
    EXPECT_EQ(AvatarDataConditions::Name(*row), c.name);
    EXPECT_EQ(AvatarDataConditions::AcquisitionConditionText(*row), c.condition);
  }
}

TEST(AcquisitionCheck, TheDayCountRisesOncePerCalendarDay) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  // Counts are compared with this starting number, so the test doesn't depend on what the
  // fixture's own start has already counted.
  const int start = data.dailyLoginCount;
  // Saved today: nothing to count.
  data.lastPlayTime = DateTime::UtcNow().ToBinary();
  AcquisitionCheck::Run(false);
  EXPECT_EQ(data.dailyLoginCount, start);
  // Saved two days ago: one more day, however often the chain runs before the next save.
  data.lastPlayTime = DateTime::UtcNow().AddDays(-2).ToBinary();
  // Two days away add one, not two, and the three calls together still add one. The test doesn't
  // touch the saved time between them, so the check can't rely on that time alone to know the day
  // was counted.
  AcquisitionCheck::Run(false);
  AcquisitionCheck::Run(false);
  AcquisitionCheck::Run(true);
  EXPECT_EQ(data.dailyLoginCount, start + 1);
  // The next day counts again.
  f.h.AdvanceUtc(24 * 3600.0);
  AcquisitionCheck::Run(false);
  EXPECT_EQ(data.dailyLoginCount, start + 2);
}

// The record is filled through the fixture's callback and the test never calls Run itself, so the
// dialogs have to come from the main screen's own start.
TEST(AcquisitionCheck, EarnedAvatarsArePresentedOneAfterAnotherInSheetOrder) {
  CollectionFixture f([] {
    GameData& data = GameDataManager::GameData();
    data.highScore = 100;  // Detective (30) and Astronaut (100)
    // Saved today, so the day count doesn't rise and can't make another avatar due.
    data.lastPlayTime = DateTime::UtcNow().ToBinary();
  });
  // A best of 100 meets both 30 and 100, so two dialogs are due, and 7 has to come before 8.
  for (int expected : {7, 8}) {
    SCOPED_TRACE(expected);
    GetAvatarDialogManager* dialog = nullptr;
    // Waits for the expected id and not just for a dialog, because the previous one may still be
    // found while it closes.
    ASSERT_TRUE(f.h.RunUntil([&] {
      dialog = GameObject::FindObjectOfType<GetAvatarDialogManager>();
      return dialog && dialog->avatarData && dialog->avatarData->id == expected;
    }, 600));
    // The main screen's canvas is hidden meanwhile.
    EXPECT_FALSE(f.gm->canvas->gameObject()->activeSelf());
    // A video avatar: declined, it stays presented but not owned.
    dialog->OnClose();
    // Being presented is recorded apart from being owned. This record is what keeps a declined
    // avatar from coming up again.
    EXPECT_TRUE(f.h.RunUntil([expected] { return GameDataManager::GameData().HasShowAvatar(expected); }, 120));
    EXPECT_FALSE(GameDataManager::GameData().HasAvatar(expected));
  }
  // Gives a third dialog time to appear before its absence is checked.
  f.h.Frames(10);
  EXPECT_FALSE(f.Loaded(GameScenes::GetAvatarDialog));
  EXPECT_TRUE(f.gm->canvas->gameObject()->activeSelf());
  // Nothing is presented twice.
  EXPECT_TRUE(AcquisitionCheck::Candidates(GameDataManager::GameData()).empty());
}

TEST(AcquisitionCheck, AfterARunOnlyStagesArePresented) {
  CollectionFixture f;
  GameData& data = GameDataManager::GameData();
  // Enough for Detective at 30 but not for Astronaut at 100, so one avatar is due and no more.
  data.highScore = 30;
  // An avatar is left for the main screen, which is loaded next.
  EXPECT_FALSE(AcquisitionCheck::Run(true));
  // A dialog's scene takes frames to load, so checking at once would pass even if one had been
  // requested.
  f.h.Frames(5);
  EXPECT_FALSE(f.Loaded(GameScenes::GetAvatarDialog));
}

// Each case ends with the avatar owned, by one of two routes: watching the video, or simply being
// shown the dialog when no video is asked for.
TEST(GetAvatarDialog, AVideoGrantsTheAvatarAndAFreeOneIsGrantedByThePresentation) {
  struct Case {
    int id;
    const char* videoSwitch;
    bool free;
  };
  // Avatar 3 is earned by play count, so the switch decides between video and free. Avatar 7 is
  // earned by best score, so it still asks for a video with the switch off.
  for (const Case c : {Case{3, "on", false}, Case{3, "off", true}, Case{7, "off", false}}) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.videoSwitch);
    CollectionFixture f;
    RemoteSettings::Instance().SetOverride("PlayCountVideoGet", c.videoSwitch);
    // The callback holds a reference to this local, so the dialog must be gone before the
    // iteration ends; the wait for the unload below sees to that.
    bool closed = false;
    GetAvatarDialogManager::ShowDialog(f.Row(c.id), [&closed] { closed = true; });
    ASSERT_TRUE(f.WaitLoaded(GameScenes::GetAvatarDialog));
    auto* dialog = GameObject::FindObjectOfType<GetAvatarDialogManager>();
    // The buttons come in over time: the video button or the free grant is checked after 1.6
    // seconds, the refusal only after 2.1 more, 3.7 in all.
    f.h.RunSeconds(1.6);
    EXPECT_EQ(dialog->videoButton->activeSelf(), !c.free);
    EXPECT_EQ(dialog->get->activeSelf(), c.free);
    if (!c.free) {
      f.h.RunSeconds(2.1);
      EXPECT_TRUE(dialog->nothanks->activeSelf());
      const int ads = GameDataManager::GameData().adCount;
      // The button a finger presses.
      dialog->videoButton->GetComponentInChildren<Button>()->onClick.Invoke();
      // One second more than the video's length, so the reward has arrived before the count and
      // the buttons are checked.
      f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
      EXPECT_EQ(GameDataManager::GameData().adCount, ads + 1);
      EXPECT_TRUE(dialog->get->activeSelf());
      EXPECT_TRUE(dialog->closeButton->activeSelf());
      EXPECT_FALSE(dialog->nothanks->activeSelf());
      // Only the video route is closed by hand. The free dialog gets no such call, so the wait
      // below also shows that it closes by itself.
      dialog->OnClose();
    }
    ASSERT_TRUE(f.WaitLoaded(GameScenes::GetAvatarDialog, false));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(GameDataManager::GameData().HasAvatar(c.id));
  }
}

}  // namespace
}  // namespace wobu::run_test

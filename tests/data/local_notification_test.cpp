// The day-later reminder, on the simulated clock and the harness's recording notification service.
#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/notifications/LocalNotificationManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

using Manager = LocalNotificationManager;

// The plain reminder, expected when the next day of play unlocks nothing or an avatar the player
// already owns.
const char* const kRecall = "New blocks are sliding in! Come back and stack higher!";

// The managers keep static state that outlives a test, so it is reset both before and after each
// one. Members are built in order of declaration, so the data directory exists before the harness
// and is removed after it.
class LocalNotificationTest : public ::testing::Test {
 protected:
  LocalNotificationTest() {
    KemriStorageManager::Reset();
    GameDataManager::Reset();
    GameDataManager::SetStore(nullptr);
    // The reminder text looks up the avatar unlocked by days of play, so the tables must be
    // present before a departure.
    GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
  }
  ~LocalNotificationTest() override {
    GameDataManager::Reset();
    KemriStorageManager::Reset();
  }

  // A player who has played before: the record is saved, on its `dailyLoginCount`th day.
  void SaveRecord(int dailyLoginCount) {
    GameDataManager::GameData().dailyLoginCount = dailyLoginCount;
    GameDataManager::SaveGameData();
  }
  // For a returning player call SaveRecord first, since a start without a saved record counts as
  // the first one and asks for permission. The frame belongs to starting: the channel and the
  // cancelling of old reminders are expected as soon as this returns.
  Manager* StartManager() {
    Manager* m = GameObject::Create("Notifications")->AddComponent<Manager>();
    h.Frame();  // Start
    return m;
  }
  void Leave() { h.engine().SetApplicationPaused(true); }
  void Return() { h.engine().SetApplicationPaused(false); }
  MemoryNotificationPlatform& platform() { return h.notifications(); }
  DateTime Now() { return DateTime::UtcNow(); }

  test::ScopedDataDir dir;
  Harness h;
};

TEST_F(LocalNotificationTest, LeavingSchedulesOneReminderADayAfterOpeningAndReturningCancelsIt) {
  SaveRecord(3);  // the fourth day unlocks nothing
  StartManager();
  ASSERT_EQ(platform().channels.size(), 1u);
  EXPECT_EQ(platform().channels[0].id, "kemri-wobu-notification");
  EXPECT_EQ(platform().channels[0].name, "KEMRI Wobu Channel");
  EXPECT_EQ(platform().channels[0].importance, NotificationImportance::High);

  // The day runs from opening the game, not from leaving it: 86400 - 7200 leaves 79200 seconds,
  // and the 5 second delay makes it 79195.
  h.AdvanceUtc(2 * 3600);
  Leave();
  ASSERT_EQ(platform().scheduled.size(), 1u);
  const LocalNotification& n = platform().scheduled[0];
  EXPECT_EQ(n.title, "Wobu Tower");
  EXPECT_EQ(n.text, kRecall);
  EXPECT_EQ(n.channelId, "kemri-wobu-notification");
  EXPECT_EQ(n.smallIcon, "icon_small");
  EXPECT_EQ(n.largeIcon, "icon_large");
  // 22 hours minus the 5 seconds' delay after leaving.
  EXPECT_NEAR(static_cast<double>((n.fireTime - Now()).ticks) / TimeSpan::TicksPerSecond, 22 * 3600 - 5, 1.0);

  // Quitting from the background does not schedule a second one.
  h.engine().objects().BroadcastApplicationQuit();
  EXPECT_EQ(platform().history.size(), 1u);

  Return();
  EXPECT_TRUE(platform().scheduled.empty());
  // The next departure counts the day from the return.
  h.AdvanceUtc(600);
  // The return restarted the day, so 86400 - 600 - 5 gives 85795 seconds. Had the first opening
  // still counted, the reminder would come about two hours sooner.
  Leave();
  ASSERT_EQ(platform().scheduled.size(), 1u);
  EXPECT_NEAR(static_cast<double>((platform().scheduled[0].fireTime - Now()).ticks) / TimeSpan::TicksPerSecond,
              86400 - 600 - 5, 1.0);
}

// Here no pause comes before the quit, so the quit itself has to schedule the reminder.
TEST_F(LocalNotificationTest, QuittingIsLeavingToo) {
  SaveRecord(3);
  StartManager();
  h.engine().objects().BroadcastApplicationQuit();
  EXPECT_EQ(platform().scheduled.size(), 1u);
}

TEST_F(LocalNotificationTest, ALaterStartCancelsWhatTheLastSessionLeft) {
  SaveRecord(3);
  LocalNotification leftOver;
  leftOver.id = 1;
  leftOver.fireTime = Now().AddHours(20);
  // Put straight on the platform before a manager exists, as if an earlier run had scheduled it.
  // It is due in 20 hours, so it is still pending at the start.
  platform().Schedule(leftOver);
  StartManager();
  EXPECT_TRUE(platform().scheduled.empty());
  // A saved record marks this as a later start, which does not ask for permission again.
  EXPECT_EQ(platform().permissionRequests, 0);
}

TEST_F(LocalNotificationTest, TheReminderNamesTheAvatarTheNextDayOfPlayUnlocks) {
  // Day 2 of play: the PlayDays row of value 3 is "Kitty Ears" (id 17).
  SaveRecord(2);
  StartManager();
  Leave();
  ASSERT_EQ(platform().scheduled.size(), 1u);
  EXPECT_EQ(platform().scheduled[0].text, "Play today to get \u201CKitty Ears\u201D!");
  Return();

  // Owned already: the plain reminder.
  GameDataManager::GameData().avatarIdList.push_back(17);
  Leave();
  ASSERT_EQ(platform().scheduled.size(), 1u);
  EXPECT_EQ(platform().scheduled[0].text, kRecall);
}

TEST_F(LocalNotificationTest, WithTheSettingOffNothingIsScheduledButReturningStillCancels) {
  SaveRecord(3);
  Manager::SetSettingEnabled(false);
  StartManager();
  // Starting cancels as well, so the count is taken here and the return is measured against it.
  const int cancelsAtStart = platform().cancels;
  Leave();
  EXPECT_TRUE(platform().history.empty());
  Return();
  EXPECT_EQ(platform().cancels, cancelsAtStart + 1);
  // Switching the setting on takes effect in the running manager, with no new start.
  Manager::SetSettingEnabled(true);
  Leave();
  EXPECT_EQ(platform().scheduled.size(), 1u);
}

TEST_F(LocalNotificationTest, AFirstStartSchedulesNothingBeforeTheRecordIsSaved) {
  Manager* m = StartManager();
  // The manager is enabled, so what holds the reminder back below is the unsaved record and not
  // the setting.
  EXPECT_TRUE(m->isEnable);
  EXPECT_EQ(platform().permissionRequests, 1);  // the first start asks for leave to notify
  GameDataManager::GameData();                   // loaded, but not saved yet
  Leave();
  Return();
  h.engine().objects().BroadcastApplicationQuit();
  // The return would have cancelled a pending reminder, so an empty pending list would prove
  // nothing. The history shows that none was scheduled at all.
  EXPECT_TRUE(platform().history.empty());
  // Saving is enough: the next departure schedules a reminder in the same session.
  GameDataManager::SaveGameData();
  Leave();
  EXPECT_EQ(platform().scheduled.size(), 1u);
}

TEST_F(LocalNotificationTest, TheTextsFollowTheWordsInstalled) {
  // The first function supplies interface texts by id and the second avatar names. Text 1000 is
  // the title, and in text 1003 the {0} is replaced by the name, so id 16 gives "Come for name16".
  Manager::SetWords([](int32_t id) { return id == 1003 ? std::string("Come for {0}") : "ui" + std::to_string(id); },
                    [](int32_t id) { return "name" + std::to_string(id); });
  SaveRecord(1);  // day 2 unlocks "Bunny Hood", id 16
  StartManager();
  Leave();
  // The words are static, so they are removed before the checks: a failing ASSERT ends the test at
  // once and would leave them to later tests. The reminder was already composed when leaving and
  // keeps its text.
  Manager::SetWords({}, {});
  ASSERT_EQ(platform().scheduled.size(), 1u);
  EXPECT_EQ(platform().scheduled[0].title, "ui1000");
  EXPECT_EQ(platform().scheduled[0].text, "Come for name16");
}

}  // namespace
}  // namespace wobu

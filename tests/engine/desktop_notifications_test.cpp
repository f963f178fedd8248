// The desktop's notification service: timers of the user's service manager started as argument
// vectors, and the schedule file beside them, which survives hostile contents.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/notifications/DesktopNotificationPlatform.h"
#include "engine/platform/notifications/NotificationScheduleFile.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

using Delivery = DesktopNotificationPlatform::Delivery;

// Gives each test its own data folder and a harness, and records the platform's command lines
// instead of running them. dir is declared before h, so the folder is there before the harness
// starts and goes after it.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // A command line that answers `status`, remembered.
  DesktopNotificationPlatform::CommandRunner Recorder(std::optional<int> status = 0) {
    // The lambda holds this, so a platform given it must not outlive the fixture; the tests keep
    // theirs local. An empty status is passed on as it is, for a command that gave no exit status.
    return [this, status](const std::vector<std::string>& argv) {
      commands.push_back(argv);
      return status;
    };
  }
  LocalNotification Reminder(int32_t id, double hoursFromNow, std::string title = "Wobu Tower",
                             std::string text = "Your tower is waiting for you!") {
    LocalNotification n;
    n.id = id;
    n.channelId = "kemri-wobu-notification";
    n.title = std::move(title);
    n.text = std::move(text);
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    // Taken from the clock at each call, so two reminders with the same offset are equal only if
    // the clock reads the same both times.
    n.fireTime = DateTime::UtcNow().AddHours(hoursFromNow);
    return n;
  }
  std::string SchedulePath() const { return dir.File(NotificationScheduleFile::FileName); }

  test::ScopedDataDir dir;
  Harness h;
  std::vector<std::vector<std::string>> commands;
};

TEST_F(DesktopNotificationsTest, TheServiceManagerGetsATimerAsAnArgumentVector) {
  DesktopNotificationPlatform platform(Delivery::ServiceManager, Recorder());
  // Words that a shell would act on pass through as they are, each as one argument.
  const std::string title = "Wobu $(touch /tmp/x) `id`";
  const std::string text = "--help; rm -rf ~ \"quoted\" 'too'";
  const LocalNotification reminder = Reminder(1, 24, title, text);
  platform.Schedule(reminder);
  ASSERT_EQ(commands.size(), 1u);
  const std::vector<std::string>& argv = commands[0];
  // The unit name joins the folder's prefix, the id and the fire time in Unix seconds, so a
  // reminder moved to another time gets another name.
  const std::string unit = DesktopNotificationPlatform::UnitPrefix(dir.path()) + "-1-" +
                           std::to_string(reminder.fireTime.ToUnixSeconds());
  const std::string icon = Paths::FindAsset("UI/Notification/icon_large.svg");
  // An icon that is not found would make the expected argument a bare "--icon=", so the test halts
  // here instead.
  ASSERT_FALSE(icon.empty());
  // 24 hours become 24 * 3600 = 86400 seconds from now. The "--" before the title ends
  // notify-send's options; without it a text that starts with "--help" would be read as one.
  EXPECT_EQ(argv, (std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
                                            "--description=Wobu Tower reminder", "--on-active=86400s",
                                            "--timer-property=AccuracySec=1s", "notify-send",
                                            "--app-name=Wobu Tower", "--icon=" + icon, "--", title, text}));
  const auto listed = platform.Scheduled();
  ASSERT_EQ(listed.size(), 1u);
  // The stored handle is the full timer unit name, ready to be passed to systemctl stop.
  EXPECT_EQ(listed[0].handle, unit + ".timer");
  EXPECT_EQ(listed[0].title, title);
  EXPECT_EQ(listed[0].text, text);

  platform.CancelAll();
  ASSERT_EQ(commands.size(), 2u);
  // One stop with a pattern covers all timers of this folder. No shell is involved, so systemctl
  // itself matches the "*".
  EXPECT_EQ(commands[1], (std::vector<std::string>{"systemctl", "--user", "stop",
                                                   DesktopNotificationPlatform::UnitPrefix(dir.path()) + "-*.timer"}));
  EXPECT_TRUE(platform.Scheduled().empty());
}

TEST_F(DesktopNotificationsTest, SchedulingTheSameIdAgainReplacesItsTimer) {
  DesktopNotificationPlatform platform(Delivery::ServiceManager, Recorder());
  const LocalNotification first = Reminder(1, 24);
  platform.Schedule(first);
  platform.Schedule(Reminder(1, 20));
  // Start, stop, start: the old timer is stopped before the new one is made. The stop names the
  // first fire time, so the handle has to come from the stored entry, not from the new reminder.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[1], (std::vector<std::string>{"systemctl", "--user", "stop",
                                                   DesktopNotificationPlatform::UnitPrefix(dir.path()) + "-1-" +
                                                       std::to_string(first.fireTime.ToUnixSeconds()) + ".timer"}));
  ASSERT_EQ(platform.Scheduled().size(), 1u);
  EXPECT_EQ(platform.Scheduled()[0].fireTime.ToString(), Reminder(1, 20).fireTime.ToString());
}

// Covers file-only delivery, a command that exits with 1 and one that gives no status. In all
// three the reminder still lands in the schedule file.
TEST_F(DesktopNotificationsTest, WithoutAServiceManagerTheScheduleIsOnlyRecorded) {
  for (auto [delivery, status] : {std::pair{Delivery::FileOnly, std::optional<int>(0)},
                                  std::pair{Delivery::ServiceManager, std::optional<int>(1)},
                                  std::pair{Delivery::ServiceManager, std::optional<int>()}}) {
    // The list belongs to the fixture and would carry the last case's commands into this count.
    commands.clear();
    DesktopNotificationPlatform platform(delivery, Recorder(status));
    platform.Schedule(Reminder(1, 24));
    EXPECT_EQ(commands.size(), delivery == Delivery::FileOnly ? 0u : 1u);
    const auto entries = NotificationScheduleFile::Read(SchedulePath());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    // An empty handle marks an entry with no timer behind it.
    EXPECT_EQ((*entries)[0].handle, "");
    EXPECT_EQ((*entries)[0].text, "Your tower is waiting for you!");
    platform.CancelAll();
    // Cancelling leaves a readable file with an empty list, which the next case starts from.
    EXPECT_TRUE(NotificationScheduleFile::Read(SchedulePath())->empty());
  }
}

// Puts something other than a good schedule at the path, then checks three things: Read refuses
// with an error, the platform lists nothing, and Schedule puts a proper file in its place.
TEST_F(DesktopNotificationsTest, AHostileScheduleFileIsNeverReadOrWrittenThrough) {
  const std::string outside = dir.File("outside.txt");
  dir.Write("outside.txt", "keep me");
  struct Case {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"a link", [&] { ASSERT_EQ(symlink(outside.c_str(), SchedulePath().c_str()), 0); }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(SchedulePath().c_str(), 0600), 0); }},
      {"a folder", [&] { std::filesystem::create_directory(SchedulePath()); }},
      {"huge", [&] { dir.Write(NotificationScheduleFile::FileName, std::string(NotificationScheduleFile::MaxBytes + 1, ' ')); }},
      {"not JSON", [&] { dir.Write(NotificationScheduleFile::FileName, "{\"notifications\": [nope"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the last case left. For a link this removes the link itself and not the file it
    // points to.
    std::filesystem::remove_all(SchedulePath());
    c.make();
    std::string error;
    EXPECT_FALSE(NotificationScheduleFile::Read(SchedulePath(), &error));
    EXPECT_FALSE(error.empty());
    DesktopNotificationPlatform platform(Delivery::FileOnly);
    EXPECT_TRUE(platform.Scheduled().empty());
    platform.Schedule(Reminder(1, 24));
    if (std::string(c.name) == "a folder") continue;  // nothing can replace a folder; the game goes on
    // One entry, read back from a regular file: the bad object was replaced, not added to.
    const auto entries = NotificationScheduleFile::Read(SchedulePath());
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 1u);
  }
  // The link's target keeps its text, so neither reading nor scheduling went through the link.
  EXPECT_EQ(dir.Read("outside.txt"), "keep me");
}

TEST_F(DesktopNotificationsTest, BrokenEntriesAreSkippedAndTheRestListed) {
  // Only the first of the six items is usable. The others have a text id, an id beyond the int32
  // limit of 2147483647, a date that does not parse, or are no objects at all.
  dir.Write(NotificationScheduleFile::FileName, R"({"notifications":[
    {"id": 1, "title": "ok", "message": "m", "fireTimeUtc": "2026-06-02T08:59:55Z"},
    {"id": "one", "fireTimeUtc": "2026-06-02T08:59:55Z"},
    {"id": 99999999999, "fireTimeUtc": "2026-06-02T08:59:55Z"},
    {"id": 2, "fireTimeUtc": "yesterday"},
    [1, 2], 7]})");
  const auto entries = NotificationScheduleFile::Read(SchedulePath());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].title, "ok");
  EXPECT_EQ(NotificationScheduleFile::FormatUtc((*entries)[0].fireTime), "2026-06-02 08:59:55 UTC");
}

// CancelAll stops timers by prefix pattern, so two folders sharing a prefix would cancel each
// other's reminders.
TEST_F(DesktopNotificationsTest, EachDataFolderHasItsOwnTimers) {
  const std::string a = DesktopNotificationPlatform::UnitPrefix("/home/a/.local/share/wobu-tower");
  const std::string b = DesktopNotificationPlatform::UnitPrefix("/tmp/wobu-test");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind("wobu-tower-reminder-", 0), 0u);
  // The path's slashes and dots must not reach the unit name. The cast matters because isalnum is
  // undefined for negative char values.
  for (char c : a) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-') << a;
}

}  // namespace
}  // namespace wobu

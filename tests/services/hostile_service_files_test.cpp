// The services' files in the data folder against links, FIFOs, endless devices and long sessions:
// remote_settings.json and analytics.jsonl.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

// Returns the raw bytes. A file that cannot be opened gives an empty string, which fails the
// comparison below just as altered content would.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A link to /dev/zero as remote_settings.json once read until memory ran out; a FIFO would block.
TEST(HostileServiceFilesTest, RemoteSettingsOnlyFromARegularFileOfASaneSize) {
  struct Case {
    const char* name;
    // Puts the obstacle in place of the settings file. An ASSERT inside one of these lambdas
    // leaves only the lambda, not the test.
    void (*plant)(const test::TempDir&);
  };
  const Case cases[] = {
      {"a link to an endless device",
       [](const test::TempDir& d) { std::filesystem::create_symlink("/dev/zero", d.File("remote_settings.json")); }},
      {"a FIFO", [](const test::TempDir& d) { ASSERT_EQ(::mkfifo(d.File("remote_settings.json").c_str(), 0644), 0); }},
      {"a huge file",
       [](const test::TempDir& d) {
         // The temporary stream closes at the end of this statement, so the resize works on a
         // finished file. It starts as valid JSON and ends one byte over the limit, which makes
         // size the reason for the refusal.
         std::ofstream(d.File("remote_settings.json")) << "{}";
         std::filesystem::resize_file(d.File("remote_settings.json"), RemoteSettings::MaxFileSize + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    c.plant(dir);
    // Clears the singleton after planting, so that the read below has to go to this case's folder
    // instead of using values from the one before.
    RemoteSettings::Instance().Clear();
    LogCapture log;
    EXPECT_EQ(RemoteSettings::Instance().ReadInt(StaticOnlineParams::ads_rv_revive_time_count), 5);
    // The default alone would also come back for an absent file; the warning shows that the file
    // was found and refused.
    EXPECT_EQ(log.Count(LogLevel::Warning, "remote_settings.json cannot be read"), 1);
  }
  RemoteSettings::Instance().Clear();
}

// A continue countdown of 2^31 seconds never ended: every remote number has its range.
TEST(HostileServiceFilesTest, RemoteNumbersOutsideTheirRangeUseTheDefault) {
  test::TempDir dir;
  std::ofstream(dir.File("remote_settings.json"))
      << R"({"ads_rv_revive_time_count": 2147483647, "pet_rate": -5, "SpeedABTest_SubSpeed": 100,)"
      << R"( "ActivityDays": 0, "roketRadomPercent": 101, "GravityOpenScore": 999999999999})";
  RemoteSettings& rs = RemoteSettings::Instance();
  rs.Clear();
  LogCapture log;
  // Three passes show that the default comes back on every read, not just on the one that logs the
  // warning.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ads_rv_revive_time_count), 5);
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::pet_rate), 80);
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::SpeedABTest_SubSpeed), 30);
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ActivityDays), 3);
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::roketRadomPercent), 75);
    EXPECT_EQ(rs.ReadInt(StaticOnlineParams::GravityOpenScore), 80);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "ads_rv_revive_time_count = 2147483647 is outside 1..60"), 1)
      << "one line per setting, however often it is read";
  // Five lines for six bad settings: 999999999999 does not even fit a 32-bit int, while the other
  // five are ordinary integers beyond their limits.
  EXPECT_EQ(log.Count(LogLevel::Warning, "outside"), 5);
  rs.SetOverride("ads_rv_revive_time_count", "60");
  EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ads_rv_revive_time_count), 60) << "the range's ends are in it";
  for (const HuvrenOnlineParam* p : StaticOnlineParams::All()) {
    // Every number's own default lies in its range.
    int value = 0;
    // std::from_chars reports an error for a text that does not start with a number, so word
    // defaults skip the range check.
    const bool number = std::from_chars(p->DefaultValue.data(), p->DefaultValue.data() + p->DefaultValue.size(), value).ec == std::errc();
    if (number) {
      EXPECT_TRUE(value >= p->Min && value <= p->Max) << p->Key;
    }
  }
  rs.Clear();
}

// analytics.jsonl once appended to whatever a link there pointed at.
TEST(HostileServiceFilesTest, TheAnalyticsLogNeverWritesThroughALinkOrToAFifo) {
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    test::TempDir dir;
    test::TempDir elsewhere(false);
    // Known content outside the data folder: one event appended through the link would change it.
    std::ofstream(elsewhere.File("victim")) << "precious";
    if (fifo) {
      // Opening a FIFO for writing normally blocks until a reader appears. There is none here, so
      // a plain open would hang the test instead of failing it.
      ASSERT_EQ(::mkfifo(dir.File("analytics.jsonl").c_str(), 0644), 0);
    } else {
      std::filesystem::create_symlink(elsewhere.File("victim"), dir.File("analytics.jsonl"));
    }
    Harness h;
    LogCapture log;
    AnalyticsLog::Instance().ClearRecorded();
    HuvrenAnalyticsManager::DesignEvent(48, "Stage", "game", "count");
    HuvrenAnalyticsManager::DesignEvent(48, "Stage", "game", "count");
    EXPECT_EQ(Read(elsewhere.File("victim")), "precious");
    // Two events failed to reach the disk, yet one warning is expected: it is given once, not per
    // event.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Analytics events cannot be written"), 1);
    EXPECT_EQ(AnalyticsLog::Instance().Recorded().size(), 2u) << "kept in memory";
  }
}

// A long session kept every event in memory and one ever-growing file.
TEST(HostileServiceFilesTest, TheAnalyticsLogIsBoundedInMemoryAndRotatedOnDisk) {
  test::TempDir dir;
  Harness h;
  AnalyticsLog& log = AnalyticsLog::Instance();
  log.ClearRecorded();
  // A small limit makes the file rotate many times within this loop.
  log.SetRotationBytesForTest(4096);
  for (int i = 0; i < static_cast<int>(AnalyticsLog::MaxRecorded) + 100; ++i) {
    HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "event" + std::to_string(i), "click");
  }
  EXPECT_EQ(log.Recorded().size(), AnalyticsLog::MaxRecorded);
  // The loop's last index is MaxRecorded + 99. Finding it at the back shows that the oldest events
  // are dropped when the list is full, not the new ones.
  EXPECT_EQ(log.Recorded().back()["second"], "event" + std::to_string(AnalyticsLog::MaxRecorded + 99));
  EXPECT_LE(std::filesystem::file_size(dir.File("analytics.jsonl")), 4096u);
  EXPECT_LE(std::filesystem::file_size(dir.File("analytics.jsonl.1")), 4096u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("analytics.jsonl.2"))) << "one older file is kept";
  // Whole lines on both sides of a rotation.
  std::ifstream older(dir.File("analytics.jsonl.1"));
  std::string line, last;
  while (std::getline(older, line)) last = line;
  // parse throws on a line cut in half, so a rotation in the middle of an event would fail here.
  EXPECT_EQ(nlohmann::json::parse(last)["third"], "click");
  // The log is a singleton, so the small limit would otherwise stay in force for later tests.
  log.SetRotationBytesForTest(0);
}

// "Cannot create the data folder" was logged at every event of a session.
TEST(HostileServiceFilesTest, AFolderThatCannotBeMadeIsReportedOnce) {
  test::TempDir dir(false);
  // A regular file stands where a parent folder is needed. Creating "a-file/data" then fails for
  // every user, whereas a permission bit would not stop root.
  std::ofstream(dir.File("a-file")) << "x";
  const std::string previous = Paths::DataDir();
  Paths::SetDataDir(dir.File("a-file/data"));
  {
    // The inner scope ends the engine before the previous folder is restored, so its shutdown
    // still sees the unusable path.
    Harness h;
    LogCapture log;
    for (int i = 0; i < 73; ++i) HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "x", "click");
    // Direct calls share the single report with the events: 73 + 5 attempts, one line.
    for (int i = 0; i < 5; ++i) Paths::EnsureDataDir();
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot create the data folder"), 1);
  }
  Paths::SetDataDir(previous);
}

}  // namespace
}  // namespace wobu

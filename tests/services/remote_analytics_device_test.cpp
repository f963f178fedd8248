/*
 * Covers the services around the game: remote settings, the analytics log, vibration and opening
 * addresses. All of them keep state outside the tests, in singletons or statics, so a test clears
 * what it relies on or puts back what it replaced. Settings and analytics are checked through real
 * files in a temporary folder, the others through a record of what would have been sent to the
 * device or desktop.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/device/NativeUtils.h"
#include "services/device/UrlOpener.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

// Walks up the three layers a setting can come from: the built-in default, then the file, then an
// override. ads_rv_limit_points passes through all of them as 10, 25 and 3.
TEST(RemoteSettingsTest, DefaultsFileAndOverridesWithFallbacks) {
  test::TempDir dir;
  RemoteSettings& rs = RemoteSettings::Instance();
  rs.Clear();
  EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ads_rv_limit_points), 10);
  EXPECT_TRUE(rs.ReadSwitch(StaticOnlineParams::Leaderboard));
  EXPECT_FALSE(rs.ReadBool(StaticOnlineParams::BoolOppo));
  EXPECT_EQ(rs.ReadString(StaticOnlineParams::SpeedABTest_Type), "pop_slow");

  std::ofstream(dir.File("remote_settings.json"))
      << R"({"ads_rv_limit_points": 25, "Leaderboard": "off", "BoolOppo": "1", "pet_rate": "lots"})";
  // Cleared once the file exists, so that the reads below come from it and not from the defaults
  // checked above.
  rs.Clear();
  EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ads_rv_limit_points), 25);
  // "off" turns a switch whose default is on, and "1" a bool whose default is off. Each result
  // differs from its default, so falling back could not pass here.
  EXPECT_FALSE(rs.ReadSwitch(StaticOnlineParams::Leaderboard));
  EXPECT_TRUE(rs.ReadBool(StaticOnlineParams::BoolOppo));
  LogCapture log;
  EXPECT_EQ(rs.ReadInt(StaticOnlineParams::pet_rate), 80) << "not an integer: the default";
  EXPECT_EQ(log.Count(LogLevel::Warning, "pet_rate"), 1);

  rs.SetOverride("ads_rv_limit_points", "3");
  EXPECT_EQ(rs.ReadInt(StaticOnlineParams::ads_rv_limit_points), 3) << "the command line wins";

  std::string key, value;
  EXPECT_TRUE(RemoteSettings::ParseOverride("Pet=off", key, value));
  EXPECT_EQ(key, "Pet");
  EXPECT_EQ(value, "off");
  // A value may be empty but a key may not, and a text without an equals sign is no override.
  EXPECT_TRUE(RemoteSettings::ParseOverride("SpeedABTest_Type=", key, value));
  EXPECT_FALSE(RemoteSettings::ParseOverride("=x", key, value));
  EXPECT_FALSE(RemoteSettings::ParseOverride("novalue", key, value));
  // Drops the override as well, which would otherwise still win in later tests.
  rs.Clear();
}

TEST(RemoteSettingsTest, BrokenFileFallsBackToDefaults) {
  test::TempDir dir;
  std::ofstream(dir.File("remote_settings.json")) << "{not json";
  RemoteSettings::Instance().Clear();
  LogCapture log;
  // One unreadable file costs a single warning, and the read still gives the default.
  EXPECT_EQ(RemoteSettings::Instance().ReadInt(StaticOnlineParams::GravityOpenScore), 80);
  EXPECT_EQ(log.Count(LogLevel::Warning, "remote_settings.json"), 1);
  RemoteSettings::Instance().Clear();
}

TEST(AnalyticsTest, EventsAreJsonLinesWithTimeAndFrame) {
  test::TempDir dir;
  Harness h;
  h.Frames(3);
  AnalyticsLog::Instance().ClearRecorded();
  HuvrenAnalyticsManager::DesignEvent(48, "Stage", "game", "count");
  AnalyticsManager::DataLoadWarning({"NoFile", "Succeeded"});
  HuvrenAnalyticsManager::LogEventToken("");
  // Read back while the log is still alive, so each event has to reach the file as it is logged
  // and not at shutdown.
  std::ifstream in(dir.File("analytics.jsonl"));
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["type"], "design");
  EXPECT_EQ(lines[0]["flags"], 48);
  EXPECT_EQ(lines[0]["third"], "count");
  EXPECT_EQ(lines[0]["frame"], 3);
  // A fixed text can only match because the time comes from the harness's clock and not from the
  // real one.
  EXPECT_EQ(lines[0]["utc"], "2026-06-01T09:00:00.050Z");
  EXPECT_EQ(lines[1]["name"], "DataLoadWarning");
  EXPECT_EQ(lines[1]["params"]["state"], "NoFile_Succeeded");
  EXPECT_EQ(lines[2]["type"], "token");
}

TEST(AnalyticsTest, HighScoreBandsOnePerTenPoints) {
  test::TempDir dir;
  Harness h;
  AnalyticsLog::Instance().ClearRecorded();
  // Going from 18 to 43 leaves band 1 (18 / 10) and enters bands 2, 3 and 4, so three events are
  // sent, one for each band entered. Going from 41 to 49 stays in band 4.
  AnalyticsManager::UpdateHighScore(18, 43, 5, 0);
  // A reference, so the size checked at the end includes whatever the second update adds.
  const auto& rec = AnalyticsLog::Instance().Recorded();
  ASSERT_EQ(rec.size(), 3u);
  EXPECT_EQ(rec[0]["params"]["score"], 2);
  EXPECT_EQ(rec[2]["params"]["score"], 4);
  EXPECT_EQ(rec[2]["params"]["daily_login_count"], 5);
  AnalyticsManager::UpdateHighScore(41, 49, 5, 0);
  EXPECT_EQ(rec.size(), 3u) << "within the same band nothing is sent";
}

TEST(NativeUtilsTest, VibrationPatterns) {
  struct Case {
    VibrationType type;
    const char* effect;
    int ms;
  };
  const Case cases[] = {{VibrationType::Once, "EFFECT_CLICK", 20},
                        {VibrationType::OnceStrong, "EFFECT_HEAVY_CLICK", 50},
                        {VibrationType::OnceWeak, "EFFECT_TICK", 10},
                        {VibrationType::DoubleStrong, "EFFECT_DOUBLE_CLICK", 80},
                        {VibrationType::DoubleWeak, "EFFECT_DEFAULT_AMPLITUDE", 100},
                        {VibrationType::Triple, "EFFECT_DEFAULT_AMPLITUDE", 200}};
  for (const Case& c : cases) {
    NativeUtils::PlayVibration(c.type);
    EXPECT_EQ(NativeUtils::last().effect, c.effect);
    EXPECT_EQ(NativeUtils::last().milliseconds, c.ms);
  }
  // None must not reach the device. The last effect would look the same either way, so the count
  // is compared.
  const int before = NativeUtils::last().count;
  NativeUtils::PlayVibration(VibrationType::None);
  EXPECT_EQ(NativeUtils::last().count, before);
}

}  // namespace
}  // namespace wobu

namespace wobu {
namespace {

TEST(UrlOpenerTest, OnlyWebAndMailAddressesGoToTheOpenerAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  // Stands in for the desktop's opener: it keeps the words of each launch and reports success.
  UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  LogCapture log;
  // The spaces and shell characters must arrive unchanged within one argument, as the comparison
  // below shows.
  EXPECT_TRUE(UrlOpener::Open("https://example.org/review?id=1&x=$(rm -rf ~)"));
  EXPECT_TRUE(UrlOpener::Open("mailto:support@example.org?subject=Hello"));
  // Three refusals, each with its own warning: a scheme that is neither web nor mail, a word the
  // opener would take for an option, and an address with a line break in it.
  EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
  EXPECT_FALSE(UrlOpener::Open("--help"));
  EXPECT_FALSE(UrlOpener::Open("https://example.org/\nsecond"));
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/review?id=1&x=$(rm -rf ~)"}));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Refused"), 3);
  // The launcher holds a reference to the local list, so it must be gone before the test returns.
  UrlOpener::SetLauncher(nullptr);
}

}  // namespace
}  // namespace wobu

/*
 * Checks the HuvrenUtils helpers that count launches, put remaining time into words and read
 * remote switches, with the Harness moving the UTC clock where a test needs days to pass.
 */
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "services/HuvrenUtils.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

TEST(HuvrenUtilsTest, LaunchCountFirstLaunchAndNewUser) {
  test::TempDir dir;
  Harness h;
  EXPECT_EQ(HuvrenUtils::LaunchCount(), 0);
  HuvrenUtils::RegisterLaunch();
  EXPECT_EQ(HuvrenUtils::LaunchCount(), 1);
  EXPECT_TRUE(HuvrenUtils::FirstLauch());
  EXPECT_TRUE(HuvrenUtils::isNewUser());
  HuvrenUtils::RegisterLaunch();
  EXPECT_EQ(HuvrenUtils::LaunchCount(), 2);
  EXPECT_FALSE(HuvrenUtils::FirstLauch());
  // Two days are 172800 seconds; by then the user no longer counts as new, whatever the number of
  // launches.
  h.AdvanceUtc(2 * 86400);
  EXPECT_FALSE(HuvrenUtils::isNewUser());
}

TEST(HuvrenUtilsTest, CountDownTexts) {
  Harness h;
  const DateTime now = DateTime::UtcNow();
  struct Case {
    double seconds;
    const char* longText;
    const char* shortText;
  };
  // The short text keeps the largest whole unit and drops the rest: 125 s is 2 * 60 + 5, so "2m".
  // The last case is 86400 + 3600 + 60 + 1 seconds, one of each unit, and the long text gains a
  // day prefix.
  const Case cases[] = {{5, "00:05", "5s"},
                        {125, "02:05", "2m"},
                        {3725, "01:02:05", "1h"},
                        {90000 + 61, "1d 01:01:01", "1d"}};
  for (const Case& c : cases) {
    const DateTime end = now.AddSeconds(c.seconds);
    EXPECT_NEAR(HuvrenUtils::CountDownTime(end), c.seconds, 1e-3);
    EXPECT_EQ(HuvrenUtils::CountDownTimeString(end).value_or("none"), c.longText);
    EXPECT_EQ(HuvrenUtils::CountDownTimeShortString(end).value_or("none"), c.shortText);
  }
  // Once the end is reached, exactly or by a second, there is no text at all, while CountDownTime
  // still returns a number of zero or less.
  EXPECT_FALSE(HuvrenUtils::CountDownTimeString(now.AddSeconds(-1)));
  EXPECT_FALSE(HuvrenUtils::CountDownTimeShortString(now));
  EXPECT_LE(HuvrenUtils::CountDownTime(now.AddSeconds(-10)), 0.0);
}

TEST(HuvrenUtilsTest, RemoteReadersFollowTheSettings) {
  test::TempDir dir;
  RemoteSettings::Instance().Clear();
  EXPECT_TRUE(HuvrenUtils::On(StaticOnlineParams::Pet));
  EXPECT_EQ(HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::pet_rate), 80);
  RemoteSettings::Instance().SetOverride("Pet", "off");
  RemoteSettings::Instance().SetOverride("BoolOppo", "1");
  EXPECT_FALSE(HuvrenUtils::On(StaticOnlineParams::Pet));
  EXPECT_TRUE(HuvrenUtils::OnlineParametersBoolByHuvrenSDK(StaticOnlineParams::BoolOppo));
  // This overload judges the text it is given, so the "off" override of Pet has no say here.
  EXPECT_TRUE(HuvrenUtils::On(std::string("on")));
  EXPECT_FALSE(HuvrenUtils::On(std::string("off")));
  RemoteSettings::Instance().Clear();
}

}  // namespace
}  // namespace wobu

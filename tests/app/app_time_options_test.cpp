// --time-server HOST[:PORT] (once or twice) and --offline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/PlatformOptions.h"
#include "data/time/TimeServerList.h"
#include "engine/platform/network/Network.h"
#include "support/ParseArgs.h"

namespace wobu {
namespace {

using test::ParseArgs;

// Follows the time server options from the command line to the static settings they control. The
// first test looks at parsing alone: servers are kept in the order given, and a refusal must
// return 2 with a fitting message. The second skips the parser and hands filled AppOptions to
// ApplyPlatformOptions, then reads Network and TimeServerList back.
TEST(AppTimeOptionsTest, TakesOneOrTwoServersAndRefusesTheRest) {
  AppOptions none;
  ASSERT_EQ(ParseArgs({}, none), std::nullopt);
  EXPECT_TRUE(none.timeServers.empty());
  EXPECT_FALSE(none.offline);

  AppOptions two;
  ASSERT_EQ(ParseArgs({"--time-server", "127.0.0.1:4123", "--time-server", "time.example.org", "--offline"}, two),
            std::nullopt);
  // The second server was given without a port and gets 123.
  EXPECT_EQ(two.timeServers, (std::vector<TimeServer>{{"127.0.0.1", 4123}, {"time.example.org", 123}}));
  EXPECT_TRUE(two.offline);

  struct Case {
    std::vector<std::string> args;
    const char* message;
  } bad[] = {
      {{"--time-server", "a", "--time-server", "b", "--time-server", "c"}, "at most twice"},
      {{"--time-server", "host:99999"}, "port"},
      {{"--time-server", "[::1]:123"}, "IPv4"},
      {{"--time-server", "$(reboot)"}, "host"},
  };
  for (const Case& c : bad) {
    AppOptions o;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseArgs(c.args, o), 2) << c.args.back();
    const std::string err = testing::internal::GetCapturedStderr();
    // Only a fragment of the message is matched, so the rest of the wording can change freely.
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST(AppTimeOptionsTest, TheOptionsReachTheClockCheck) {
  AppOptions o;
  o.headless = true;
  o.offline = true;
  o.timeServers = {{"127.0.0.1", 4123}};
  ApplyPlatformOptions(o);
  EXPECT_TRUE(Network::offline());
  EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
  // The given server replaces the default list and is not added to it.
  EXPECT_EQ(TimeServerList::Configured(), o.timeServers);

  // Applying untouched options must undo the first call, as both settings outlive the AppOptions
  // they came from. It also leaves the defaults in place for later tests in the same process.
  AppOptions defaults;
  defaults.headless = true;  // a headless run never reaches the desktop's service manager
  ApplyPlatformOptions(defaults);
  EXPECT_FALSE(Network::offline());
  EXPECT_EQ(TimeServerList::Configured(), TimeServerList::Defaults());
  EXPECT_EQ(TimeServerList::Defaults().size(), 2u);
}

}  // namespace
}  // namespace wobu

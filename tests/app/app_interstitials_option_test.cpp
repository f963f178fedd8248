// --interstitials: which interstitial requests the advertising stand-in fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "services/ads/InterstitialPacing.h"
#include "support/ParseArgs.h"

namespace wobu {
namespace {

using test::ParseArgs;

// Covers the default, the three known words, an unknown word and the option with its value left
// out.
TEST(AppInterstitialsOptionTest, TakesAlwaysCappedOrNeverAndIsCappedByDefault) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    InterstitialMode mode;
  };
  // In the two rows with status 2 the mode is only a filler, as it is not compared there.
  const Case cases[] = {
      {{}, std::nullopt, InterstitialMode::Capped},
      {{"--interstitials", "always"}, std::nullopt, InterstitialMode::Always},
      {{"--interstitials", "capped"}, std::nullopt, InterstitialMode::Capped},
      {{"--interstitials", "never"}, std::nullopt, InterstitialMode::Never},
      {{"--interstitials", "sometimes"}, 2, InterstitialMode::Capped},
      {{"--interstitials"}, 2, InterstitialMode::Capped},
  };
  for (const Case& c : cases) {
    AppOptions o;
    // The first row has no arguments, and back() on an empty vector is undefined, so it gets a
    // label of its own.
    EXPECT_EQ(ParseArgs(c.args, o), c.status) << (c.args.empty() ? "default" : c.args.back());
    if (!c.status) {
      EXPECT_EQ(ParseInterstitialMode(o.interstitials), c.mode);
    }
  }
}

}  // namespace
}  // namespace wobu

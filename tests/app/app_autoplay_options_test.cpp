// The built-in player's options: --autoplay, --runs, --summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "support/ParseArgs.h"

namespace wobu {
namespace {

using test::ParseArgs;

TEST(AppAutoplayOptionsTest, RunsNeedTheBuiltInPlayerAndAPositiveCount) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
  };
  const Case cases[] = {
      {{"--autoplay", "--runs", "3", "--summary"}, std::nullopt},
      {{"--autoplay"}, std::nullopt},
      {{"--summary"}, std::nullopt},
      {{"--runs", "3"}, 2},
      {{"--autoplay", "--runs", "0"}, 2},
      {{"--autoplay", "--runs", "many"}, 2},
  };
  for (const Case& c : cases) {
    AppOptions o;
    EXPECT_EQ(ParseArgs(c.args, o), c.status) << c.args.back();
  }
  AppOptions o;
  ASSERT_EQ(ParseArgs({"--autoplay", "--runs", "3", "--summary"}, o), std::nullopt);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.runs, 3);
  EXPECT_TRUE(o.summary);
}

}  // namespace
}  // namespace wobu

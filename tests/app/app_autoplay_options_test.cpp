// The built-in player's options: --autoplay, --runs, --summary, --autoplay-accept, --autoplay-skill, and the
// headless clock's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/time/DateTime.h"
#include "support/ParseArgs.h"

namespace wobu {
namespace {

using test::ParseArgs;

// Checks which options depend on others: --runs, --autoplay-accept and --autoplay-skill are
// refused without --autoplay, and --utc-start without --headless or --no-render, while --summary
// stands alone.
TEST(AppAutoplayOptionsTest, RunsNeedTheBuiltInPlayerAndAPositiveCount) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
  };
  // No status means the arguments were accepted; 2 is the status for refused ones. The bad values
  // cover a count of zero, a word for a number, an unknown skill, month 13 and a date that is no
  // date.
  const Case cases[] = {
      {{"--autoplay", "--runs", "3", "--summary"}, std::nullopt},
      {{"--autoplay"}, std::nullopt},
      {{"--summary"}, std::nullopt},
      {{"--runs", "3"}, 2},
      {{"--autoplay", "--runs", "0"}, 2},
      {{"--autoplay", "--runs", "many"}, 2},
      {{"--autoplay", "--autoplay-accept"}, std::nullopt},
      {{"--autoplay-accept"}, 2},
      {{"--autoplay", "--autoplay-skill", "novice"}, std::nullopt},
      {{"--autoplay", "--autoplay-skill", "casual"}, std::nullopt},
      {{"--autoplay", "--autoplay-skill", "expert"}, std::nullopt},
      {{"--autoplay", "--autoplay-skill", "pro"}, 2},
      {{"--autoplay-skill", "novice"}, 2},
      {{"--headless", "--utc-start", "2026-06-01T09:00:00Z"}, std::nullopt},
      {{"--no-render", "--utc-start", "2026-06-01T09:00:00Z"}, std::nullopt},
      {{"--utc-start", "2026-06-01T09:00:00Z"}, 2},
      {{"--headless", "--utc-start", "2026-13-01T09:00:00Z"}, 2},
      {{"--headless", "--utc-start", "yesterday"}, 2},
  };
  for (const Case& c : cases) {
    // Fresh options for each row, so nothing set by one row can satisfy the needs of the next.
    AppOptions o;
    EXPECT_EQ(ParseArgs(c.args, o), c.status) << c.args.back();
  }
  AppOptions o;
  ASSERT_EQ(ParseArgs({"--autoplay", "--runs", "3", "--summary"}, o), std::nullopt);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.runs, 3);
  EXPECT_TRUE(o.summary);
  // Playing by itself must not switch accepting on; that takes its own option, tested next.
  EXPECT_FALSE(o.autoplayAccept);
  AppOptions accept;
  ASSERT_EQ(ParseArgs({"--autoplay", "--autoplay-accept", "--headless", "--utc-start", "2026-06-01T09:00:00Z"}, accept),
            std::nullopt);
  EXPECT_TRUE(accept.autoplayAccept);
  ASSERT_TRUE(accept.utcStart);
  // Compared in ticks against a UTC time, so the test does not depend on the machine's time zone.
  EXPECT_EQ(*accept.utcStart, DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc).Ticks());
}

}  // namespace
}  // namespace wobu

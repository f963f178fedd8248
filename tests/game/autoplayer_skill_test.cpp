// The built-in player's skill profiles.
#include "run/autoplay/AutoPlayerSkill.h"

#include <gtest/gtest.h>

#include "game/RunFixture.h"
#include "run/autoplay/AutoPlayer.h"

namespace wobu::run_test {
namespace {

// The comparisons are strict, so two profiles that share a value in one of these fields fail the
// test.
TEST(AutoPlayerSkill, EachProfileErrsMoreAndReactsSlowerThanTheNextOneUp) {
  const AutoPlayerSkill* novice = AutoPlayerSkill::Find("novice");
  const AutoPlayerSkill* casual = AutoPlayerSkill::Find("casual");
  const AutoPlayerSkill* expert = AutoPlayerSkill::Find("expert");
  // Stops the test here if a profile is missing, since the loop dereferences all three.
  ASSERT_TRUE(novice && casual && expert);
  // An unknown name gives null, not a fallback profile, so callers have to check the result.
  EXPECT_EQ(AutoPlayerSkill::Find("pro"), nullptr);
  // Two neighbouring pairs are enough: novice above casual and casual above expert puts novice
  // above expert too.
  for (auto [lower, higher] : {std::pair{novice, casual}, std::pair{casual, expert}}) {
    SCOPED_TRACE(lower->name);
    EXPECT_GT(lower->timingErrorSeconds, higher->timingErrorSeconds);
    EXPECT_GT(lower->timingErrorPerSecondAhead, higher->timingErrorPerSecondAhead);
    EXPECT_GT(lower->guessErrorSeconds, higher->guessErrorSeconds);
    EXPECT_GT(lower->reactionSeconds, higher->reactionSeconds);
    EXPECT_GT(lower->lapseChance, higher->lapseChance);
    EXPECT_GT(lower->lapseErrorSeconds, higher->lapseErrorSeconds);
    EXPECT_GT(lower->buttonDelaySeconds, higher->buttonDelaySeconds);
  }
}

TEST(AutoPlayerSkill, TheExpertIsTheBuiltInPlayerAsItAlwaysPlayed) {
  RunFixture f;
  // Created without naming a profile, so the fields hold the player's own defaults. Changing a
  // default or the expert row alone breaks the exact comparisons below.
  AutoPlayer* player = AutoPlayer::Create(7, 0);
  const AutoPlayerSkill* expert = AutoPlayerSkill::Find("expert");
  EXPECT_EQ(player->timingErrorSeconds, expert->timingErrorSeconds);
  EXPECT_EQ(player->timingErrorPerSecondAhead, expert->timingErrorPerSecondAhead);
  EXPECT_EQ(player->guessErrorSeconds, expert->guessErrorSeconds);
  EXPECT_EQ(player->reactionSeconds, expert->reactionSeconds);
  EXPECT_EQ(player->lapseChance, expert->lapseChance);
  EXPECT_EQ(player->lapseErrorSeconds, expert->lapseErrorSeconds);
  EXPECT_EQ(player->buttonDelaySeconds, expert->buttonDelaySeconds);

  // Destroyed by hand while the fixture, which is declared first, is still alive.
  Destroy(player->gameObject());
}

}  // namespace
}  // namespace wobu::run_test

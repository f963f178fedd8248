/*
 * Pins the run's scoring and pacing formulas at inputs where their results change, then follows
 * the clock through speed-up, stop and reset. The formulas are called directly, while the clock
 * test runs under a Harness and each step starts from the shared Time state the last one left.
 */
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "run/controller/TimeManager.h"
#include "run/score/GameLogic.h"

namespace wobu {
namespace {

TEST(GameLogicTest, FormulasAtTheirBoundaries) {
  struct ComboCase {
    int combo, bonus;
    bool fever;
  };
  // Fever starts at 11, one past the combo of 10 that already earns the bonus of 5.
  for (ComboCase c : {ComboCase{0, 1, false}, {1, 2, false}, {5, 3, false}, {10, 5, false}, {11, 5, true},
                      {40, 5, true}}) {
    EXPECT_EQ(GameLogic::ComboBonusScore(c.combo), c.bonus) << c.combo;
    EXPECT_EQ(GameLogic::CheckFever(c.combo), c.fever) << c.combo;
  }
  struct LineCase {
    int score;
    bool gravity;
    int next;
  };
  // The next line lies strictly above the score, so standing on 50 gives 100.
  for (LineCase c : {LineCase{0, false, 50}, {49, false, 50}, {50, false, 100}, {0, true, 10}, {29, true, 30},
                     {30, true, 50}}) {
    EXPECT_EQ(GameLogic::NextScoreLineScore(c.score, 0, c.gravity), c.next) << c.score << " " << c.gravity;
  }
  EXPECT_EQ(GameLogic::ScoreLineBonus(50, false), 5);
  EXPECT_EQ(GameLogic::ScoreLineBonus(300, false), 30);
  EXPECT_EQ(GameLogic::ScoreLineBonus(1000, false), 30);
  EXPECT_EQ(GameLogic::ScoreLineBonus(20, true), 5);
  EXPECT_EQ(GameLogic::ScoreLineBonus(50, true), 10);
  EXPECT_EQ(GameLogic::ScoreLineBonus(100, true), 10);
  for (auto [n, cost] : {std::pair{0, 20}, {1, 100}, {2, 300}, {3, 600}, {21, 6000}, {22, 6500}}) {
    EXPECT_EQ(GameLogic::GachaCost(n), cost) << n;
  }
  EXPECT_EQ(GameLogic::GachaAdReward(1, 2), 250);
  EXPECT_EQ(GameLogic::GachaAdReward(100, 100), 1500);
  EXPECT_FLOAT_EQ(GameLogic::TimeScaleFor(4), 1.0f);
  EXPECT_FLOAT_EQ(GameLogic::TimeScaleFor(5), 1.004f);
  // 1000 is 200 fives at 0.004 each, which lands exactly on the 1.8 ceiling.
  EXPECT_FLOAT_EQ(GameLogic::TimeScaleFor(1000), 1.8f);
  EXPECT_FLOAT_EQ(GameLogic::TimeScaleFor(100000), 1.8f);
}

TEST(TimeManagerTest, SpeedUpMovesTheFixedStepAndResetRestores) {
  Harness h;
  GameLogic::ChangeTimeScale(250);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
  // The step grows with the scale, keeping physics at one step per 0.02 real seconds.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 1.2f);
  TimeManager::Instance()->Stop();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Stopping leaves the step at 0.024 instead of scaling it to zero.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 1.2f);
  TimeManager::Instance()->Reset();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace wobu

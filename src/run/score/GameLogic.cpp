/*
 * Computes a run's speed, bonuses, score lines and lottery prices from plain numbers;
 * ChangeTimeScale() also applies its result through TimeManager.
 */
#include "run/score/GameLogic.h"
#include "core/Saturating.h"

#include <algorithm>

#include "run/controller/TimeManager.h"

namespace wobu::GameLogic {

float TimeScaleFor(int score) { return 1.0f + std::min(0.8f, static_cast<float>(score / 5) * 0.004f); }

void ChangeTimeScale(int score) { TimeManager::Instance()->ChangeTimeScale(TimeScaleFor(score)); }

int ComboBonusScore(int combo) {
  return comboBonusArray[static_cast<size_t>(std::clamp(combo, 0, 10))];
}

bool CheckFever(int combo) { return combo >= static_cast<int>(comboBonusArray.size()); }

int NextScoreLineScore(int score, int /*highScore*/, bool gravity) {
  const int step = gravity && score < 30 ? 10 : 50;
  // A score already on a line gets the next one: 50 gives 100. In gravity mode 29 gives 30, then
  // 30 gives 50.
  return (score / step + 1) * step;
}

int ScoreLineBonus(int score, bool gravity) {
  if (gravity) {
    if (score <= 20) return 5;
    if (score <= 50) return 10;
  }
  return std::min(30, score / 10);
}

int GachaCost(int n) {
  using S = Saturating;
  if (n <= 1) return 20 + 80 * n;
  // For n = 22: 6600 - 300 + 200 = 6500; the surcharge of 200 per step starts there.
  return S::Add(S::Sub(S::Mul(300, n), 300), S::Mul(200, std::max(0, n - 21)));
}

int GachaAdReward(int adCount, int gachaCount) {
  using S = Saturating;
  return std::min(1500, S::Add(S::Add(S::Mul(20, adCount), S::Mul(100, gachaCount)), 30));
}

}  // namespace wobu::GameLogic

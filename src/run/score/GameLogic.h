#pragma once
#include <array>

namespace wobu {

// The run's formulas: speed-up, combo bonus, fever, score lines and lottery prices.
namespace GameLogic {

inline constexpr std::array<int, 11> comboBonusArray = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5};

// 1 + min(0.8, (score / 5) * 0.004): 0.4 % faster every 5 points, up to 1.8 times at 1000.
float TimeScaleFor(int score);
void ChangeTimeScale(int score);
int ComboBonusScore(int combo);
bool CheckFever(int combo);
int NextScoreLineScore(int score, int highScore, bool gravity);
int ScoreLineBonus(int score, bool gravity);
int GachaCost(int gachaCount);
int GachaAdReward(int adCount, int gachaCount);

}  // namespace GameLogic
}  // namespace wobu

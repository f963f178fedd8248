#pragma once

namespace wobu {

class GameObject;

// The run's number displays, built under a root the caller hands in. Texts are
// OutlinedNumber components (SetText / SetNumber) on the objects named "Text".
//
//   Score:          <root> / Text                      the big white score (1.2 units high)
//   Bonus pop-up:   <root> Animator (Animations/Displays/Bonus.json) / Visual / Text
//                   shows "+N" in gold; it pops every time its object is activated
//   Score line:     <root> Animator (Animations/Displays/ScoreLine.json: trigger "Clear")
//                   / Visual / {Line, Text}: a dashed line 7.2 units wide at y = 0 with a flag
//                   on the right carrying the number
//   High-score line:<root> Animator (Animations/Displays/HighScoreLine.json) / Visual / {Line, Text}:
//                   a gold dashed line with a crown badge on the left
class DisplayArt {
 public:
  static void BuildScore(GameObject& root);
  static void BuildBonus(GameObject& root);
  static void BuildScoreLine(GameObject& root);
  static void BuildHighScoreLine(GameObject& root);
};

}  // namespace wobu

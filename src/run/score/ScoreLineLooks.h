#pragma once
#include <memory>

#include "engine/object/Template.h"

namespace wobu {

class AnimatorController;
class GameObject;

// The markers across the tower: a score line (a dashed band with its score at both ends that
// bursts on "Clear") and the best-score line (gold, "Best"). Their numbers are world-space
// texts; nothing of them catches taps.
class ScoreLineLooks {
 public:
  static Template ScoreLine();
  static GameObject* HighScoreLine(GameObject& parent, const std::string& label);
  // A pop for UI texts that become active: grows in, holds, fades and switches itself off.
  static std::shared_ptr<AnimatorController> PopController();
  // The egg that flies from the girl to the corner: it floats, and swells on "Move".
  static std::shared_ptr<AnimatorController> EggController();
};

}  // namespace wobu

#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "run/blocks/LandingType.h"

namespace wobu {

class RectTransform;
class Text;
class Transform;

// The word for each landing, so a player learns what the timing means: "Perfect!" for a landing
// as the block stops on the axis, "Great!" near it, "Good" farther out, each in its own colour
// with a short pop; under a perfect landing in a chain, the chain's length ("3 Combo!"). It
// moves in real time and catches no taps.
class LandingLabel : public Behaviour {
 public:
  static constexpr float kPopSeconds = 0.75f;
  static constexpr int kPerfectWordId = 10109;
  static constexpr int kGreatWordId = 10132;
  static constexpr int kGoodWordId = 10133;
  static constexpr int kComboWordId = 10134;

  // Builds the label under the run's canvas, hidden.
  static LandingLabel* Build(Transform* ui);

  Ref<RectTransform> root;
  Ref<Text> word;
  Ref<Text> combo;

  // One counted landing; `chain` is the number of perfect landings in a row, this one included
  // (0 when it was not perfect). The combo line shows from the second in a row.
  void Show(LandingType type, int chain);

  // The word shown for a landing type, and the combo line for a chain (empty below two).
  static std::string WordFor(LandingType type);
  static std::string ComboFor(int chain);

  bool IsShowing() const;
  void Update() override;

 private:
  double shownAt_ = -1.0;
};

}  // namespace wobu

#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Sizes its own rectangle to what its content asks for (a text's lines, a layout group's
// children), per axis.
class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the canvas does this before each layout pass).
  void SetLayout();
};

}  // namespace wobu

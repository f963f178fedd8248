#pragma once
#include "engine/ui/UIBehaviour.h"

namespace wobu {

// Sizes its own rectangle to what its content asks for (a text's lines, a layout group's
// children), per axis.
class ContentSizeFitter : public UIBehaviour {
 public:
  uint32_t uiRoles() const override { return kContentSizeFitter; }

  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the canvas does this before each layout pass).
  void SetLayout();
};

}  // namespace wobu

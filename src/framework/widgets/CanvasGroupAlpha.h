#pragma once
#include <string>

#include "engine/animation/IFloatTarget.h"
#include "engine/object/Component.h"

namespace wobu {

// Lets animation clips fade a whole UI subtree: the float "groupAlpha" is the alpha of the
// CanvasGroup on the same object.
class CanvasGroupAlpha : public Behaviour, public IFloatTarget {
 public:
  static inline const std::string Property = "groupAlpha";

  bool GetAnimatedFloat(const std::string& property, float& value) const override;
  bool SetAnimatedFloat(const std::string& property, float value) override;
};

}  // namespace wobu

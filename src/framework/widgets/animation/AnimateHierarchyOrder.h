#pragma once
#include <string>

#include "engine/animation/IFloatTarget.h"
#include "engine/object/Component.h"

namespace wobu {

// Lets a clip move its object among its siblings (a card flipping in front of the others): the
// float "siblingOrder", rounded to the nearest whole number (halves to even), is the place the
// object takes among its siblings whenever it changes.
class AnimateHierarchyOrder : public Behaviour, public IFloatTarget {
 public:
  static inline const std::string Property = "siblingOrder";

  float siblingOrder = 0.0f;

  void SetSiblingOrder(float order);

  bool GetAnimatedFloat(const std::string& property, float& value) const override;
  bool SetAnimatedFloat(const std::string& property, float value) override;
};

}  // namespace wobu

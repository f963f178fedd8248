#pragma once
#include <string>

namespace wobu {

// A component with named float properties that clips may animate ("siblingOrder", "width",
// "fillAmount"). Each call answers false for a name the component does not have.
class IFloatTarget {
 public:
  virtual ~IFloatTarget() = default;
  virtual bool GetAnimatedFloat(const std::string& property, float& value) const = 0;
  virtual bool SetAnimatedFloat(const std::string& property, float value) = 0;
};

}  // namespace wobu

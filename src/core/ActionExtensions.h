#pragma once
#include <functional>

namespace wobu {

using Action = std::function<void()>;
using ActionFloat = std::function<void(float)>;
using ActionBool = std::function<void(bool)>;

// The shared callbacks that do nothing: the default wherever a callback is optional, so no
// caller ever tests for an absent one.
namespace ActionExtensions {
const Action& EmptyAction();
const ActionFloat& EmptyActionFloat();
const ActionBool& EmptyActionBool();
}  // namespace ActionExtensions

}  // namespace wobu

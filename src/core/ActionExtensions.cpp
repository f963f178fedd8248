/*
 * Each function returns a reference to its own function-local static, built on first use, so
 * callers share one do-nothing callback per signature.
 */
#include "core/ActionExtensions.h"

namespace wobu::ActionExtensions {

const Action& EmptyAction() {
  static const Action empty = [] {};
  return empty;
}

const ActionFloat& EmptyActionFloat() {
  static const ActionFloat empty = [](float) {};
  return empty;
}

const ActionBool& EmptyActionBool() {
  static const ActionBool empty = [](bool) {};
  return empty;
}

}  // namespace wobu::ActionExtensions

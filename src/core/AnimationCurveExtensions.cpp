/*
 * Evaluates a cubic ease and its complement, clamping t first so that inputs outside 0..1 hold the
 * end values.
 */
#include "core/AnimationCurveExtensions.h"

namespace wobu::AnimationCurveExtensions {

// For t = 0.25 this gives 0.0625 * 2.5 = 0.15625, and EvaluateSmooth10 gives the remaining
// 0.84375.
float EvaluateSmooth01(float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return t * t * (3.0f - 2.0f * t);
}

float EvaluateSmooth10(float t) { return 1.0f - EvaluateSmooth01(t); }

}  // namespace wobu::AnimationCurveExtensions

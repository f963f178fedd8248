#pragma once

namespace wobu {

// The two shared ease curves: Smooth01 eases in and out from (0, 0) to (1, 1), Smooth10 is its
// mirror from (0, 1) to (1, 0); both have zero slope at the ends (3t^2 - 2t^3).
namespace AnimationCurveExtensions {
float EvaluateSmooth01(float t);
float EvaluateSmooth10(float t);
}  // namespace AnimationCurveExtensions

}  // namespace wobu

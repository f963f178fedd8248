/*
 * Reduces the signed offset to one stroke width: (3, -3) gives 3.
 */
#include "engine/ui/Outline.h"

#include <algorithm>
#include <cmath>

namespace wobu {

float Outline::width() const { return std::max(std::fabs(effectDistance.x), std::fabs(effectDistance.y)); }

}  // namespace wobu

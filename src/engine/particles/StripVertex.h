#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace wobu {

// One point of a ribbon (trail or line) in world space: the renderer draws the points as a strip
// of quads `width` wide across the direction of travel, blending the colours along it.
struct StripVertex {
  Vector3 position;
  float width = 1.0f;
  Color color = Color::white();
};

}  // namespace wobu

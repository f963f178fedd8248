#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/particles/StripVertex.h"
#include "engine/render/Graphics.h"

namespace wobu {

// Turns ribbon points into triangles: two corners per point, `width` apart across the local
// direction of the ribbon, joined point to point.
class StripMesh {
 public:
  // Appends to `vertices` and `indices` (indices count from the first appended vertex).
  static void Build(const StripVertex* points, int count, std::vector<Vertex>& vertices, std::vector<int>& indices);
  // The world box around the points, widths included; false for no points.
  static bool Bounds(const std::vector<StripVertex>& points, Rect& out);
};

}  // namespace wobu

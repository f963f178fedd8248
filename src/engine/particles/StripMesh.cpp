/*
 * Widens a line of points into a band of triangles appended to the caller's buffers, and
 * separately measures a padded box around such points without building any triangles.
 */
#include "engine/particles/StripMesh.h"

#include <algorithm>

namespace wobu {

void StripMesh::Build(const StripVertex* points, int count, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  if (!points || count < 2) return;
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < count; ++i) {
    const Vector2 here = points[i].position;
    // Indices are clamped at the ends, so the first and last points take the direction of their
    // single segment, while inner points take the chord between both neighbours, which smooths the
    // bend.
    const Vector2 before = points[std::max(0, i - 1)].position;
    const Vector2 after = points[std::min(count - 1, i + 1)].position;
    Vector2 along = (after - before).normalized();
    // Two points on one spot: lean on the nearest segment that has a direction.
    for (int k = 1; along.sqrMagnitude() == 0.0f && k < count; ++k) {
      const Vector2 a = points[std::max(0, i - k)].position;
      const Vector2 b = points[std::min(count - 1, i + k)].position;
      along = (b - a).normalized();
    }
    // A quarter turn of the direction: travel along (1, 0) gives (0, 1), so width 2 puts the
    // corners one unit above and one below the point.
    const Vector2 across = Vector2{-along.y, along.x} * (points[i].width * 0.5f);
    vertices.push_back({here + across, points[i].color, {0, 1}});
    vertices.push_back({here - across, points[i].color, {0, 0}});
  }
  for (int i = 0; i + 1 < count; ++i) {
    const int a = base + i * 2;
    // With base 0 and three points, the triples are 0 1 2, 1 3 2, then 2 3 4, 3 5 4.
    indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

bool StripMesh::Bounds(const std::vector<StripVertex>& points, Rect& out) {
  if (points.empty()) return false;
  float x0 = points[0].position.x, x1 = x0, y0 = points[0].position.y, y1 = y0;
  float widest = 0.0f;
  for (const auto& p : points) {
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
    widest = std::max(widest, p.width);
  }
  // Half the widest width goes on every side: x from 0 to 10 with width 2 gives a box starting at
  // -1 and 12 wide.
  const float pad = widest * 0.5f;
  out = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
  return true;
}

}  // namespace wobu

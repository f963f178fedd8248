/*
 * Asks the subclass for a fresh strip on every call, for bounds and drawing alike, and keeps
 * nothing in between, so each answer reflects the points at that moment.
 */
#include "engine/particles/StripRenderer.h"

#include "engine/particles/StripMesh.h"
#include "engine/render/Graphics.h"

namespace wobu {

bool StripRenderer::GetWorldBounds(Rect& bounds) const {
  std::vector<StripVertex> strip;
  BuildStrip(strip);
  // Nothing to draw: an empty box that no camera sees.
  if (!StripMesh::Bounds(strip, bounds)) bounds = {};
  return true;
}

void StripRenderer::Draw(Graphics& graphics) {
  std::vector<StripVertex> strip;
  BuildStrip(strip);
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  StripMesh::Build(strip.data(), static_cast<int>(strip.size()), vertices, indices);
  // A strip of fewer than two points leaves the indices empty, so no draw is issued.
  if (!indices.empty())
    graphics.DrawTriangles(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
}

}  // namespace wobu

/*
 * Keeps a list of points and turns it into strip vertices with a world position, width and colour.
 * The setters edit the list; BuildStrip reads it afresh on each call, so a change shows in the
 * next strip built.
 */
#include "engine/particles/LineRenderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace wobu {

void LineRenderer::SetWidth(float start, float end) {
  // The multiplier goes back to 1 so that `start` and `end` are the final widths.
  widthCurve = AnimationCurve::Linear(0, start, 1, end);
  widthMultiplier = 1.0f;
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::BuildStrip(std::vector<StripVertex>& out) const {
  if (positions_.size() < 2) return;
  std::vector<Vector3> points;
  points.reserve(positions_.size() + 1);
  for (const Vector3& p : positions_)
    points.push_back(useWorldSpace || !gameObject() ? p : transform()->TransformPoint(p));
  if (loop) points.push_back(points.front());
  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  float along = 0.0f;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += Vector3::Distance(points[i - 1], points[i]);
    // Points at x = 0, 1 and 4 get u = 0, 0.25 and 1. When all points coincide the length is 0, so
    // u goes by index instead of dividing by zero.
    const float u = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
    out.push_back({points[i], widthCurve.Evaluate(u) * widthMultiplier, colorGradient.Evaluate(u)});
  }
}

}  // namespace wobu

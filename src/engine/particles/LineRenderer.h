#pragma once
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/particles/StripVertex.h"
#include "engine/particles/StripRenderer.h"

namespace wobu {

// A ribbon through given points, in world space or the object's own. Width and colour run
// from the first point (0) to the last (1) by length; `loop` joins the last point to the first.
class LineRenderer : public StripRenderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
  float widthMultiplier = 1.0f;
  Gradient colorGradient;

  void SetWidth(float start, float end);
  void SetColors(Color start, Color end) { colorGradient = Gradient::Between(start, end); }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin, or drops the last ones.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  // World space, first point first (and the first again at the end of a loop); empty below 2.
  void BuildStrip(std::vector<StripVertex>& out) const override;


 private:
  std::vector<Vector3> positions_;
};

}  // namespace wobu

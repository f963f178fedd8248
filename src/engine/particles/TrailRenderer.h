#pragma once
#include <deque>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/particles/StripVertex.h"
#include "engine/particles/StripRenderer.h"

namespace wobu {

// A ribbon left behind a moving object: each frame (after LateUpdate) the object's world
// position is added once it has moved `minVertexDistance` from the last point, and points older
// than `time` seconds (scaled time) fall away. Width and colour run from the head at the object
// (0) to the tail (1) by age.
class TrailRenderer : public StripRenderer {
 public:
  struct Point {
    Vector3 position;  // world space
    float age = 0.0f;
  };

  float time = 5.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
  float widthMultiplier = 1.0f;
  Gradient colorGradient;

  TrailRenderer();
  ~TrailRenderer() override;

  // Width from `start` at the head to `end` at the tail.
  void SetWidth(float start, float end);
  void SetColors(Color start, Color end) { colorGradient = Gradient::Between(start, end); }

  void Clear() { points_.clear(); }
  void AddPosition(Vector3 worldPosition) { points_.push_back({worldPosition, 0.0f}); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first.
  Vector3 GetPosition(int index) const;
  const std::deque<Point>& points() const { return points_; }

  // Ages the points and adds the object's position; the engine calls it each frame.
  void Advance(float deltaSeconds);
  // Head first (the object's own position while emitting), world space; empty below 2 points.
  void BuildStrip(std::vector<StripVertex>& out) const override;

  // A trail that was away starts afresh rather than streaking from where it was.
  void OnEnable() override { Clear(); }


 private:
  std::deque<Point> points_;
};

}  // namespace wobu

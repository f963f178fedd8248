#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class LineRenderer;

// A trail behind a moving object that never grows longer than `length` world units, however fast
// the object goes, and forgets points older than `time` seconds (scaled time). Each frame, after
// all other per-frame work, the object's position is added, the trail is cut to its length (the
// last piece shortened to fit) and the points, newest first, go to every line drawer of
// `lineRendererArray` (world-space lines give it its look).
//
//   auto* trail = rocket->AddComponent<LimitTrailRenderer>();
//   trail->length = 3.0f;
//   trail->lineRendererArray.push_back(flame);   // a LineRenderer, tapered
class LimitTrailRenderer : public Behaviour {
 public:
  float time = 1.0f;
  float length = 10.0f;
  std::vector<Ref<LineRenderer>> lineRendererArray;
  // (age in seconds, world position), oldest first.
  std::deque<std::pair<float, Vector3>> worldList;
  // What was drawn last, newest first.
  std::vector<Vector3> localList;

  void OnEnable() override;
  void LateUpdate() override;

  void InsertPosition(Vector3 position, float age);
  // Moves every stored point by `offset` (the world scrolled under the trail).
  void AddPosition(Vector3 offset);

  // One frame of the trail `dt` seconds later with the object at `current`.
  void Step(float dt, Vector3 current);
};

}  // namespace wobu

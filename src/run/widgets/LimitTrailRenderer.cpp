/*
 * Records where an object has been and hands line drawers a shortened copy of that path.
 * LateUpdate feeds Step, which ages the stored points, adds the newest at the back, and rebuilds
 * localList from back to front. Enabling the component clears both lists, so no line is drawn from
 * an earlier position.
 */
#include "run/widgets/LimitTrailRenderer.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/time/Time.h"

namespace wobu {

void LimitTrailRenderer::OnEnable() {
  worldList.clear();
  localList.clear();
}

void LimitTrailRenderer::InsertPosition(Vector3 position, float age) { worldList.emplace_back(age, position); }

void LimitTrailRenderer::AddPosition(Vector3 offset) {
  for (auto& point : worldList) point.second = point.second + offset;
}

void LimitTrailRenderer::LateUpdate() { Step(Time::deltaTime(), transform()->position()); }

void LimitTrailRenderer::Step(float dt, Vector3 current) {
  for (auto& point : worldList) point.first += dt;
  worldList.emplace_back(0.0f, current);
  while (worldList.size() > 2 && worldList[1].first > time) worldList.pop_front();

  // Newest first, while the summed squared distances from the object stay within the length.
  localList.clear();
  const float limit = length * length;
  float sum = 0.0f;
  // With a length of 3, points 1, 2 and 3 units away add 1, 4 and 9; the third would bring the sum
  // to 14, above 9, so it is left out.
  for (auto it = worldList.rbegin(); it != worldList.rend(); ++it) {
    const float d = (it->second - current).sqrMagnitude();
    if (sum + d > limit) break;
    sum += d;
    localList.push_back(it->second);
  }
  // Cut the path itself to `length`: the piece that crosses it is shortened to fit, the rest dropped.
  const float maxLength = length > 0.0f ? length : 0.0f;
  float walked = 0.0f;
  for (size_t i = 1; i < localList.size(); ++i) {
    const Vector3 before = localList[i - 1];
    const float piece = (localList[i] - before).magnitude();
    if (walked + piece <= maxLength) {
      walked += piece;
      continue;
    }
    // The piece is longer than zero here, because walked never exceeds maxLength. With a length of
    // 3, 2 units walked and a piece of 4, a quarter of the piece is kept.
    localList[i] = before + (localList[i] - before) * ((maxLength - walked) / piece);
    localList.resize(i + 1);
    break;
  }
  for (auto& line : lineRendererArray) {
    if (!line) continue;
    line->useWorldSpace = true;
    line->SetPositions(localList);
  }
}

}  // namespace wobu

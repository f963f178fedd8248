// The trail of limited length: its points, its age limit and its cut.
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "run/widgets/LimitTrailRenderer.h"

namespace wobu {
namespace {

float PathLength(const std::vector<Vector3>& points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).magnitude();
  return total;
}

TEST(LimitTrailRenderer, FollowsTheObjectNewestFirstAndForgetsOldPoints) {
  Harness h;
  GameObject* rocket = GameObject::Create("Rocket");
  auto* line = GameObject::Create("Flame")->AddComponent<LineRenderer>();
  auto* trail = rocket->AddComponent<LimitTrailRenderer>();
  trail->time = 0.5f;
  trail->length = 100.0f;
  trail->lineRendererArray.push_back(line);
  for (int i = 1; i <= 60; ++i) {
    rocket->transform()->SetPosition({0.01f * i, 0, 0});
    h.Frame();
  }
  // Half a second of points is kept (plus the one just past it).
  EXPECT_NEAR(static_cast<float>(trail->worldList.size()), 31, 1);
  ASSERT_EQ(line->positionCount(), static_cast<int>(trail->localList.size()));
  EXPECT_FLOAT_EQ(line->GetPosition(0).x, 0.6f);  // newest first
  EXPECT_GT(line->GetPosition(0).x, line->GetPosition(1).x);
  // Moving the world moves the stored points; showing it again starts afresh.
  trail->AddPosition({0, 2, 0});
  EXPECT_FLOAT_EQ(trail->worldList.front().second.y, 2);
  rocket->SetActive(false);
  rocket->SetActive(true);
  EXPECT_TRUE(trail->worldList.empty());
}

TEST(LimitTrailRenderer, NeverDrawsLongerThanItsLength) {
  Harness h;
  auto* trail = GameObject::Create("Spinner")->AddComponent<LimitTrailRenderer>();
  trail->length = 1.0f;
  trail->time = 10.0f;
  // Round and round a small circle: close to the object, but a long way along the path.
  for (int i = 0; i < 40; ++i) {
    const float a = 0.5f * static_cast<float>(i);
    trail->Step(0.01f, {0.1f * std::cos(a), 0.1f * std::sin(a), 0});
  }
  EXPECT_NEAR(PathLength(trail->localList), 1.0f, 1e-4f);
  // A straight, slow run stays well inside its length and is drawn whole.
  auto* straight = GameObject::Create("Straight")->AddComponent<LimitTrailRenderer>();
  straight->length = 5.0f;
  for (int i = 0; i < 10; ++i) straight->Step(0.01f, {0.1f * i, 0, 0});
  EXPECT_EQ(straight->localList.size(), 10u);
  EXPECT_NEAR(PathLength(straight->localList), 0.9f, 1e-4f);
  // Nothing negative or zero-length ever breaks it.
  straight->length = -1.0f;
  straight->Step(0.01f, {2, 0, 0});
  EXPECT_EQ(straight->localList.size(), 1u);
}

}  // namespace
}  // namespace wobu

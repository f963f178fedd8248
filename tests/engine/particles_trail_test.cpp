/*
 * Tests two components that turn a list of points into strip vertices: a trail, which records
 * points as its object moves, and a line, which is handed them. In the trail tests a Mover shifts
 * the object on each frame, the harness steps time by 0.1 s, and the trail adds, ages and drops
 * points in response. BuildStrip then yields vertices that can be checked without drawing. The
 * line test runs no frames, because its points change by direct calls alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

// With a fixed step of 0.1 s, a point's age is the number of frames since it was laid times 0.1.
HarnessOptions Tenths() {
  HarnessOptions o;
  o.delta = 0.1;
  return o;
}

// Moves its object along x each frame before the trail looks.
class Mover : public Behaviour {
 public:
  float step = 0.5f;
  void Update() override { transform()->SetPosition(transform()->position() + Vector3(step, 0, 0)); }
};

TEST(TrailRendererTest, PointsAgeOutAfterTheTrailTime) {
  Harness h(Tenths());
  GameObject* go = GameObject::Create("comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  // The limit lies midway between two possible ages, 0.5 and 0.6, so rounding in the summed steps
  // cannot decide whether a point stays.
  trail->time = 0.55f;
  trail->minVertexDistance = 0.1f;
  auto* mover = go->AddComponent<Mover>();
  h.Frames(20);
  // One point a frame, kept while no older than 0.55 s: ages 0, 0.1 ... 0.5.
  EXPECT_EQ(trail->positionCount(), 6);
  for (const auto& p : trail->points()) EXPECT_LE(p.age, 0.55f);
  EXPECT_FLOAT_EQ(trail->GetPosition(trail->positionCount() - 1).x, go->transform()->position().x) << "newest last";
  EXPECT_NEAR(trail->GetPosition(0).x, go->transform()->position().x - 2.5f, 1e-4f) << "oldest first";

  // The ages start at 0 to 0.5. Three frames leave 0.3, 0.4 and 0.5, two more leave a single point
  // at 0.5, and the sixth takes that one past 0.55.
  mover->step = 0.0f;
  h.Frames(3);
  EXPECT_EQ(trail->positionCount(), 3) << "a still object adds nothing; the old points leave";
  h.Frames(2);
  EXPECT_EQ(trail->positionCount(), 1) << "the last point stays while it is young enough";
  h.Frame();
  ASSERT_EQ(trail->positionCount(), 1) << "all aged out; a new trail starts where the object stands";
  EXPECT_EQ(trail->points().front().age, 0.0f);
  std::vector<StripVertex> strip;
  trail->BuildStrip(strip);
  EXPECT_TRUE(strip.empty()) << "one point draws nothing";
}

TEST(TrailRendererTest, MinimumDistanceEmittingAndClear) {
  Harness h(Tenths());
  GameObject* go = GameObject::Create("comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  // Ten seconds outlasts the 22 frames (2.2 s) run here, so no point is lost to age and the counts
  // show only distance, emitting and clearing.
  trail->time = 10.0f;
  trail->minVertexDistance = 0.1f;
  go->AddComponent<Mover>()->step = 0.06f;
  h.Frames(10);
  EXPECT_EQ(trail->positionCount(), 5) << "a point every second frame, when 0.12 from the last";
  trail->emitting = false;
  h.Frames(10);
  EXPECT_EQ(trail->positionCount(), 5);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  h.Frames(2);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(trail->positionCount(), 0) << "coming back starts afresh";
}

TEST(TrailRendererTest, StripRunsFromTheHeadWithWidthAndColourByAge) {
  Harness h(Tenths());
  GameObject* go = GameObject::Create("comet");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 1.0f;
  trail->SetWidth(1.0f, 0.0f);
  trail->SetColors(Color::white(), Color(1, 1, 1, 0));
  go->AddComponent<Mover>();
  h.Frames(5);
  // No frame follows this move, so no point is recorded for it. The strip has to add the live
  // position as its head, which makes 6 vertices from 5 points.
  go->transform()->SetPosition(go->transform()->position() + Vector3(0.01f, 0, 0));  // moved since the last point
  std::vector<StripVertex> strip;
  trail->BuildStrip(strip);
  ASSERT_EQ(strip.size(), 6u);
  EXPECT_FLOAT_EQ(strip[0].position.x, go->transform()->position().x);
  EXPECT_FLOAT_EQ(strip[0].width, 1.0f);
  // Width and alpha both fall from 1 to 0 over the 1 s lifetime: 1 - 0.4 / 1.0 = 0.6.
  EXPECT_NEAR(strip[5].width, 0.6f, 1e-4f) << "the oldest point is 0.4 s old";
  EXPECT_NEAR(strip[5].color.a, 0.6f, 1e-4f);
  for (size_t i = 1; i < strip.size(); ++i) EXPECT_LT(strip[i].position.x, strip[i - 1].position.x);
}

TEST(LineRendererTest, StripFollowsThePointsByLength) {
  Harness h;
  GameObject* go = GameObject::Create("line");
  go->transform()->SetPosition({10, 0, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  line->SetWidth(2.0f, 0.0f);
  std::vector<StripVertex> strip;
  line->BuildStrip(strip);
  ASSERT_EQ(strip.size(), 3u);
  EXPECT_FLOAT_EQ(strip[0].position.x, 0.0f) << "world space by default";
  // The segments are 3 and 1 long, so the middle point is at 3 / 4 and its width is 2 * (1 - 0.75)
  // = 0.5. Spacing by index would give 1.0.
  EXPECT_NEAR(strip[1].width, 0.5f, 1e-5f) << "three quarters of the length along";

  line->useWorldSpace = false;
  line->loop = true;
  strip.clear();
  line->BuildStrip(strip);
  ASSERT_EQ(strip.size(), 4u) << "a loop returns to its first point";
  EXPECT_FLOAT_EQ(strip[0].position.x, 10.0f);
  EXPECT_EQ(strip[3].position, strip[0].position);

  // Looping is still on, yet a single point has no segment to draw.
  line->SetPositionCount(1);
  strip.clear();
  line->BuildStrip(strip);
  EXPECT_TRUE(strip.empty());
  line->SetPosition(5, {1, 1, 1});  // out of range: ignored
  EXPECT_EQ(line->GetPosition(5), Vector3());
}

}  // namespace
}  // namespace wobu

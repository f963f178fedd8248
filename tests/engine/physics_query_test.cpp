// Point, box and ray queries, with layer masks and triggers.
#include <gtest/gtest.h>

#include "engine/EngineModule.h"
#include "physics_scene.h"

namespace wobu {
namespace {

using namespace physics_test;

struct QueryScene {
  GameObject* low;   // Default, centred at (0, 0), 2 x 2
  GameObject* high;  // "QueryHigh", centred at (0, 4), 2 x 2
  GameObject* zone;  // a trigger on "QueryZone", centred at (0, 8)
  int highLayer;
};

QueryScene BuildQueryScene() {
  QueryScene s;
  s.highLayer = LayerMask::Register("QueryHigh");
  s.low = MakeBox("Low", {0, 0}, {2, 2}, false);
  s.high = MakeBox("High", {0, 4}, {2, 2}, false);
  s.high->SetLayer(s.highLayer);
  s.zone = MakeBox("Zone", {0, 8}, {2, 2}, false);
  s.zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  s.zone->SetLayer(LayerMask::Register("QueryZone"));
  return s;
}

TEST(PhysicsQueries, OverlapPointAndBox) {
  Harness h(OneStepPerFrame());
  QueryScene s = BuildQueryScene();
  auto* low = s.low->GetComponent<Collider2D>();
  auto* high = s.high->GetComponent<Collider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), low);
  EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0.0f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 4.0f}), high);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 4.0f}, LayerMask::GetMask({"Default"})), nullptr);
  // A box between the two touches neither; turned 45 degrees its corners reach both.
  EXPECT_EQ(Physics2D::OverlapBox({0, 2}, {1.5f, 1.5f}, 0.0f), nullptr);
  EXPECT_NE(Physics2D::OverlapBox({0, 2}, {1.5f, 1.5f}, 45.0f), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({0, 2}, {1.5f, 1.5f}, 45.0f, 1 << s.highLayer), high);
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0.0f}, 0.6f), low);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 1}, 0.0f), nullptr);  // an empty box finds nothing

  // Triggers count unless queries are told to skip them.
  auto* zone = s.zone->GetComponent<Collider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 8}), zone);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 8}), nullptr);
}

TEST(PhysicsQueries, RaycastFindsTheNearestHitThroughTheMask) {
  Harness h(OneStepPerFrame());
  QueryScene s = BuildQueryScene();
  // Straight down from above the trigger: the trigger is nearest.
  RaycastHit2D hit = Physics2D::Raycast({0.5f, 20.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, s.zone->GetComponent<Collider2D>());

  const int solid = LayerMask::GetMask({"Default", "QueryHigh"});
  hit = Physics2D::Raycast({0.5f, 20.0f}, {0.0f, -3.0f}, 100.0f, solid);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, s.high->GetComponent<Collider2D>());
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 15.0f, 1e-3f);
  EXPECT_EQ(hit.transform, s.high->transform());
  EXPECT_EQ(hit.rigidbody, nullptr);

  hit = Physics2D::Raycast({0.5f, 20.0f}, {0.0f, -1.0f}, 100.0f, LayerMask::GetMask({"Default"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, s.low->GetComponent<Collider2D>());
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);

  EXPECT_FALSE(Physics2D::Raycast({0.5f, 20.0f}, {0.0f, -1.0f}, 10.0f, solid));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0.5f, 20.0f}, {0.0f, 0.0f}));                  // no direction
  EXPECT_FALSE(Physics2D::Raycast({5.0f, 20.0f}, {0.0f, -1.0f}));                 // beside them all
}

TEST(PhysicsQueries, QueriesSeeTransformsMovedSinceTheLastStep) {
  Harness h(OneStepPerFrame());
  GameObject* box = MakeBox("Box", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
  h.Frame();
  box->transform()->SetPosition({3, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box->GetComponent<Collider2D>());
}

// Modules may be added while the engine walks them: physics is made on first use, which can
// be inside another module's hook.
class MakesABodyLate : public EngineModule {
 public:
  void AfterUpdate() override {
    if (made) return;
    made = true;
    MakeBox("Late", {0, 0}, {1, 1});
  }
  bool made = false;
};

TEST(PhysicsQueries, ThePhysicsModuleMayBeCreatedInsideAnotherModulesHook) {
  Harness h(OneStepPerFrame());
  // First of four, so the walk goes on past it after the list has grown.
  auto* late = h.engine().AddModule(std::make_unique<MakesABodyLate>());
  for (int i = 0; i < 3; ++i) h.engine().AddModule(std::make_unique<EngineModule>());
  ASSERT_EQ(h.engine().GetModule<PhysicsModule>(), nullptr);
  h.Frames(10);
  EXPECT_TRUE(late->made);
  ASSERT_NE(h.engine().GetModule<PhysicsModule>(), nullptr);
  EXPECT_GT(PhysicsModule::Instance().stepCount(), 0);
  EXPECT_LT(GameObject::Find("Late")->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace wobu

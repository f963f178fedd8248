// Contact reports: who hears them, when, and the points and normals each receiver sees.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace wobu {
namespace {

using namespace physics_test;

// A girl-sized capsule and a block-sized box meeting from a given direction, with gravity off so
// only the given velocities bring them together.
struct MeetingCase {
  const char* name;
  Vector2 girlStart;
  Vector2 girlVelocity;
  Vector2 blockStart;
  Vector2 blockVelocity;
  Vector2 girlNormal;   // as the girl hears it
  Vector2 blockNormal;  // as the block hears it
  // Where the first contact point lies: on the block's top (y = 1) or the girl's side.
  bool pointOnBlockTop;
  float pointCoordinate;
};

class ContactMeeting : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(ContactMeeting, EachReceiverSeesTheNormalPointingAtItself) {
  const MeetingCase& tc = GetParam();
  Harness h(OneStepPerFrame());
  GameObject* girl = GameObject::Create("Girl");
  girl->transform()->SetPosition({tc.girlStart.x, tc.girlStart.y, 0});
  auto* girlBody = girl->AddComponent<Rigidbody2D>();
  girlBody->SetGravityScale(0.0f);
  girlBody->SetFreezeRotation(true);
  girlBody->SetVelocity(tc.girlVelocity);
  girl->AddComponent<CapsuleCollider2D>()->SetSize({0.8f, 1.6f});
  auto* girlLog = girl->AddComponent<ContactLog>();

  GameObject* block = MakeBox("Block", tc.blockStart, {2.6f, 2.0f});
  auto* blockBody = block->GetComponent<Rigidbody2D>();
  blockBody->SetGravityScale(0.0f);
  blockBody->SetFreezeRotation(true);
  blockBody->SetVelocity(tc.blockVelocity);
  auto* blockLog = block->AddComponent<ContactLog>();

  ASSERT_TRUE(h.RunUntil([&] { return girlLog->Count("enter") > 0; }, 200));
  ASSERT_EQ(blockLog->Count("enter"), 1);
  const HeardContact& g = *girlLog->First("enter");
  const HeardContact& b = *blockLog->First("enter");
  EXPECT_EQ(g.other, "Block");
  EXPECT_EQ(g.own, "Girl");
  EXPECT_EQ(b.other, "Girl");
  EXPECT_NEAR(g.normal.x, tc.girlNormal.x, 1e-3f);
  EXPECT_NEAR(g.normal.y, tc.girlNormal.y, 1e-3f);
  EXPECT_NEAR(b.normal.x, tc.blockNormal.x, 1e-3f);
  EXPECT_NEAR(b.normal.y, tc.blockNormal.y, 1e-3f);
  ASSERT_GE(g.contactCount, 1);
  // Both hear the same world point, between the two surfaces.
  EXPECT_FLOAT_EQ(g.point.x, b.point.x);
  EXPECT_FLOAT_EQ(g.point.y, b.point.y);
  const float along = tc.pointOnBlockTop ? g.point.y : g.point.x;
  EXPECT_NEAR(along, tc.pointCoordinate, 0.2f);
  // Each hears how fast the other came at it.
  const Vector2 closing = tc.blockVelocity - tc.girlVelocity;
  EXPECT_NEAR(g.relativeVelocity.x, closing.x, 1e-3f);
  EXPECT_NEAR(g.relativeVelocity.y, closing.y, 1e-3f);
  EXPECT_NEAR(b.relativeVelocity.x, -closing.x, 1e-3f);
  EXPECT_NEAR(b.relativeVelocity.y, -closing.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactMeeting,
    ::testing::Values(
        // She falls onto the block's top (block centred at 0, top at y = 1): a landing.
        MeetingCase{"FromAbove", {0.5f, 3.0f}, {0.0f, -5.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0, 1}, {0, -1}, true,
                    1.0f},
        // The block slides in from her right and strikes her side (her right edge at x = 0.4).
        MeetingCase{"FromTheRight", {0.0f, 0.0f}, {0.0f, 0.0f}, {4.0f, 0.3f}, {-6.0f, 0.0f}, {-1, 0}, {1, 0}, false,
                    0.4f},
        MeetingCase{"FromTheLeft", {0.0f, 0.0f}, {0.0f, 0.0f}, {-4.0f, -0.3f}, {6.0f, 0.0f}, {1, 0}, {-1, 0}, false,
                    -0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// A block as the game builds it: the body on the root, the shape on a child named "Collider".
struct Block {
  GameObject* root;
  GameObject* collider;
  Rigidbody2D* body;
};

Block MakeBlock(const std::string& name, Vector2 at) {
  GameObject* root = GameObject::Create(name);
  root->transform()->SetPosition({at.x, at.y, 0});
  auto* body = root->AddComponent<Rigidbody2D>();
  GameObject* col = GameObject::Create("Collider", root->transform());
  col->AddComponent<BoxCollider2D>()->SetSize({2.6f, 2.0f});
  return {root, col, body};
}

TEST(PhysicsContacts, EnterReachesTheBodysObjectAndTheChildCollidersObjectAfterTheStep) {
  Harness h(OneStepPerFrame());
  GameObject* ground = MakeFloor();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Block block = MakeBlock("Wobu", {0.0f, 3.0f});
  auto* rootLog = block.root->AddComponent<ContactLog>();
  auto* childLog = block.collider->AddComponent<ContactLog>();

  ASSERT_TRUE(h.RunUntil([&] { return groundLog->Count("enter") > 0; }, 200));
  h.Frames(5);
  ASSERT_EQ(rootLog->Count("enter"), 1);
  ASSERT_EQ(childLog->Count("enter"), 1);
  ASSERT_EQ(groundLog->Count("enter"), 1);
  for (const HeardContact* heard : {rootLog->First("enter"), childLog->First("enter")}) {
    EXPECT_EQ(heard->other, "Ground");
    EXPECT_EQ(heard->own, "Collider");
    EXPECT_FALSE(heard->worldLocked);
    EXPECT_NEAR(heard->normal.y, 1.0f, 1e-3f);
  }
  EXPECT_EQ(groundLog->First("enter")->other, "Collider");
  // Heard after the step had written the body's new place to its transform.
  const HeardContact& root = *rootLog->First("enter");
  EXPECT_LT(root.receiverPosition.y, 3.0f);
  EXPECT_EQ(root.fixedStep, groundLog->First("enter")->fixedStep);
}

TEST(PhysicsContacts, AShapeMadeOfSeveralPartsEntersAndExitsOnce) {
  Harness h(OneStepPerFrame());
  GameObject* ground = MakeFloor();
  auto* groundLog = ground->AddComponent<ContactLog>();
  // Lying flat, the capsule's box and both end circles all touch the floor.
  GameObject* capsule = GameObject::Create("Capsule");
  capsule->transform()->SetPosition({0, 1, 0});
  capsule->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
  auto* shape = capsule->AddComponent<CapsuleCollider2D>();
  shape->SetSize({3.0f, 1.0f});
  shape->SetDirection(CapsuleDirection2D::Horizontal);
  auto* log = capsule->AddComponent<ContactLog>();
  h.Frames(100);
  EXPECT_EQ(log->Count("enter"), 1);
  EXPECT_EQ(groundLog->Count("enter"), 1);

  capsule->GetComponent<Rigidbody2D>()->SetPosition({0, 10});
  h.Frames(2);
  EXPECT_EQ(log->Count("exit"), 1);
  EXPECT_EQ(groundLog->Count("exit"), 1);
  EXPECT_EQ(log->First("exit")->contactCount, 0);
}

class DestroyOtherOnHit : public Behaviour {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++hits;
    GameObject* other = c.rigidbody ? c.rigidbody->gameObject() : c.gameObject;
    DestroyImmediate(other);
  }
  int hits = 0;
};

class DestroySelfOnHit : public Behaviour {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { DestroyImmediate(gameObject()); }
};

TEST(PhysicsContacts, DestroyingBodiesInsideEnterIsSafe) {
  Harness h(OneStepPerFrame());
  GameObject* ground = MakeFloor();
  auto* killer = ground->AddComponent<DestroyOtherOnHit>();
  // Two blocks land in the same step; the floor destroys each as it hears of it. Their own
  // logs, after the floor's handler, must not hear of a contact with a dead object.
  Block left = MakeBlock("Left", {-4.0f, 2.0f});
  const Ref<GameObject> rightRef = MakeBlock("Right", {4.0f, 2.0f}).root;
  Ref<ContactLog> leftLog = left.root->AddComponent<ContactLog>();
  // A block that destroys itself first, on a pad of its own: its later components hear nothing.
  MakeBox("Pad", {30.0f, 0.0f}, {4.0f, 1.0f}, false);
  GameObject* self = MakeBox("Self", {30.0f, 2.0f}, {2.6f, 2.0f});
  self->AddComponent<DestroySelfOnHit>();
  Ref<ContactLog> selfLog = self->AddComponent<ContactLog>();
  const Ref<GameObject> leftRef = left.root;
  const Ref<GameObject> selfRef = self;

  h.Frames(120);
  EXPECT_FALSE(leftRef);
  EXPECT_FALSE(rightRef);
  EXPECT_FALSE(selfRef);
  EXPECT_FALSE(leftLog);
  EXPECT_FALSE(selfLog);
  EXPECT_EQ(killer->hits, 2);
  EXPECT_EQ(PhysicsModule::Instance().bodyCount(), 0u);
  // The world goes on working.
  GameObject* late = MakeBox("Late", {0.0f, 2.0f}, {1.0f, 1.0f});
  const Ref<GameObject> lateRef = late;
  h.Frames(120);
  EXPECT_FALSE(lateRef);
  EXPECT_EQ(killer->hits, 3);
}

TEST(PhysicsContacts, DisablingAColliderOrItsObjectStopsItsContacts) {
  Harness h(OneStepPerFrame());
  GameObject* ground = MakeFloor();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Block block = MakeBlock("Wobu", {0.0f, 1.5f});
  h.Frames(60);
  ASSERT_EQ(groundLog->Count("enter"), 1);
  ASSERT_NEAR(block.body->position().y, 1.0f, 0.05f);

  // The shape's object switched off: the body falls through the floor.
  block.collider->SetActive(false);
  h.Frames(40);
  EXPECT_EQ(groundLog->Count("exit"), 1);
  EXPECT_LT(block.body->position().y, -1.0f);

  // Back on above the floor: it lands again.
  block.body->SetPosition({0.0f, 3.0f});
  block.body->SetVelocity({});
  block.collider->SetActive(true);
  h.Frames(90);
  EXPECT_EQ(groundLog->Count("enter"), 2);
  EXPECT_NEAR(block.body->position().y, 1.0f, 0.05f);

  // The floor's collider component switched off: the block drops.
  ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
  h.Frames(40);
  EXPECT_LT(block.body->position().y, -1.0f);
}

TEST(PhysicsContacts, TriggersReportEnterAndExitAndPushNothing) {
  Harness h(OneStepPerFrame());
  GameObject* zone = MakeBox("Zone", {0.0f, 0.0f}, {4.0f, 1.0f}, false);
  zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  GameObject* box = MakeBox("Box", {0.0f, 3.0f}, {1.0f, 1.0f});
  auto* boxLog = box->AddComponent<ContactLog>();
  h.Frames(60);
  EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
  EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
  EXPECT_EQ(boxLog->Count("trigger-enter"), 1);
  EXPECT_EQ(boxLog->Count("enter"), 0);
  EXPECT_EQ(zoneLog->First("trigger-enter")->other, "Box");
  EXPECT_LT(box->transform()->position().y, -1.0f);
}

TEST(PhysicsContacts, SwitchingSimulationOffInsideEnterFreezesTheBodyWhereItIs) {
  // As the girl does when a block strikes her.
  class FreezeOnHit : public Behaviour {
   public:
    void OnCollisionEnter2D(const Collision2D&) override { GetComponent<Rigidbody2D>()->SetSimulated(false); }
  };
  Harness h(OneStepPerFrame());
  GameObject* girl = MakeBox("Girl", {0.0f, 0.0f}, {0.8f, 1.6f});
  girl->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  girl->AddComponent<FreezeOnHit>();
  auto* girlLog = girl->AddComponent<ContactLog>();
  GameObject* block = MakeBox("Block", {4.0f, 0.0f}, {2.6f, 2.0f});
  block->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  block->GetComponent<Rigidbody2D>()->SetVelocity({-8.0f, 0.0f});
  ASSERT_TRUE(h.RunUntil([&] { return girlLog->Count("enter") > 0; }, 100));
  const Vector3 at = girl->transform()->position();
  h.Frames(30);
  EXPECT_EQ(girl->transform()->position().x, at.x);
  EXPECT_EQ(girlLog->Count("enter"), 1);
  EXPECT_EQ(girlLog->Count("exit"), 1);  // leaving the world ends the touch
  EXPECT_LT(block->transform()->position().x, -2.0f);  // and the block passes through
}

}  // namespace
}  // namespace wobu

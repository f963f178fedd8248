// Transforms and bodies in step both ways, and colliders finding the body they belong to.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "physics_scene.h"

namespace wobu {
namespace {

using namespace physics_test;

struct TeleportCase {
  const char* name;
  RigidbodyType2D type;
};

class PhysicsTeleport : public ::testing::TestWithParam<TeleportCase> {};

TEST_P(PhysicsTeleport, CodeThatMovesTheTransformMovesTheBodyBeforeTheNextStep) {
  Harness h(OneStepPerFrame());
  GameObject* go = MakeBox("Body", {0, 0}, {1, 1}, true, GetParam().type);
  auto* body = go->GetComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  h.Frame();
  go->transform()->SetPosition({4.0f, 2.0f, 7.0f});
  go->transform()->SetEulerAngles({0, 0, 30.0f});
  h.Frame();
  EXPECT_NEAR(body->position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(body->position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(body->rotation(), 30.0f, 1e-3f);
  // The step left the transform where code put it (and its z alone).
  EXPECT_NEAR(go->transform()->position().x, 4.0f, 1e-5f);
  EXPECT_EQ(go->transform()->position().z, 7.0f);
  // The shape went with it.
  EXPECT_EQ(Physics2D::OverlapPoint({4.0f, 2.0f}), go->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTeleport,
                         ::testing::Values(TeleportCase{"Dynamic", RigidbodyType2D::Dynamic},
                                           TeleportCase{"Kinematic", RigidbodyType2D::Kinematic},
                                           TeleportCase{"Static", RigidbodyType2D::Static}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSync, TheStepWritesBodiesToTheirTransformsAndKeepsTheirMotion) {
  Harness h(OneStepPerFrame());
  GameObject* go = MakeBox("Falling", {0, 10}, {1, 1});
  auto* body = go->GetComponent<Rigidbody2D>();
  body->SetAngularVelocity(90.0f);
  body->SetAngularDrag(0.0f);
  for (int i = 0; i < 25; ++i) {
    h.Frame();
    ASSERT_EQ(go->transform()->position().x, body->position().x);
    ASSERT_EQ(go->transform()->position().y, body->position().y);
  }
  // Half a second of free fall, and a quarter turn at 90 degrees a second: the writes back were
  // not taken for moves by code (which would have cost nothing here, but kept it all exact).
  EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(go->transform()->eulerAngles().z, 45.0f, 0.01f);
  EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
}

// A moving parent: a body the simulation moves keeps its world place, one it does not move
// rides along.
struct ParentCase {
  const char* name;
  RigidbodyType2D type;
  RigidbodyConstraints2D constraints;
  bool ridesAlong;
};

class PhysicsMovingParent : public ::testing::TestWithParam<ParentCase> {};

TEST_P(PhysicsMovingParent, ParentMoves) {
  const ParentCase& tc = GetParam();
  Harness h(OneStepPerFrame());
  GameObject* group = GameObject::Create("WobuGroup");
  GameObject* go = MakeBox("Body", {1.0f, 0.0f}, {1, 1}, true, tc.type, group->transform());
  auto* body = go->GetComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetConstraints(tc.constraints);
  h.Frame();
  group->transform()->SetPosition({0.0f, 5.0f, 0.0f});
  h.Frames(2);
  const float expectedY = tc.ridesAlong ? 5.0f : 0.0f;
  EXPECT_NEAR(body->position().y, expectedY, 1e-5f);
  EXPECT_NEAR(go->transform()->position().y, expectedY, 1e-5f);
  EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-5f);

  // Moved by code itself, it goes where it is put whatever its kind.
  go->transform()->SetLocalPosition({2.0f, 1.0f, 0.0f});
  h.Frame();
  EXPECT_NEAR(body->position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(body->position().y, 6.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsMovingParent,
    ::testing::Values(ParentCase{"Dynamic", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::None, false},
                      ParentCase{"DynamicFrozenX", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezePositionX,
                                 false},
                      ParentCase{"DynamicFrozenAll", RigidbodyType2D::Dynamic, RigidbodyConstraints2D::FreezeAll,
                                 true},
                      ParentCase{"Kinematic", RigidbodyType2D::Kinematic, RigidbodyConstraints2D::None, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSync, AChildColliderBelongsToTheParentBodyAndFollowsItsOwnPlacement) {
  Harness h(OneStepPerFrame());
  GameObject* root = GameObject::Create("Wobu");
  auto* body = root->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  GameObject* child = GameObject::Create("Collider", root->transform());
  child->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
  auto* box = child->AddComponent<BoxCollider2D>();
  box->SetSize({1.0f, 1.0f});
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_EQ(body->attachedColliders().size(), 1u);
  Rect b = box->bounds();
  EXPECT_NEAR(b.center().x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.width, 1.0f, 1e-5f);

  // Moving the child moves its shape on the same body; the body stays.
  child->transform()->SetLocalPosition({-2.0f, 1.0f, 0.0f});
  h.Frame();
  b = box->bounds();
  EXPECT_NEAR(b.center().x, -2.0f, 1e-5f);
  EXPECT_NEAR(b.center().y, 1.0f, 1e-5f);
  EXPECT_EQ(body->position(), Vector2(0.0f, 0.0f));

  // The body turning carries the shape round it.
  body->SetRotation(90.0f);
  b = box->bounds();
  EXPECT_NEAR(b.center().x, -1.0f, 1e-4f);
  EXPECT_NEAR(b.center().y, -2.0f, 1e-4f);
}

TEST(PhysicsSync, ACollidersBodyIsFoundAgainWhenItsParentOrTheBodiesChange) {
  Harness h(OneStepPerFrame());
  GameObject* a = GameObject::Create("A");
  auto* bodyA = a->AddComponent<Rigidbody2D>();
  GameObject* b = GameObject::Create("B");
  b->transform()->SetPosition({10, 0, 0});
  auto* bodyB = b->AddComponent<Rigidbody2D>();
  GameObject* shape = GameObject::Create("Collider", a->transform());
  auto* box = shape->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), bodyA);

  shape->transform()->SetParent(b->transform());
  EXPECT_EQ(box->attachedRigidbody(), bodyB);
  EXPECT_TRUE(bodyA->attachedColliders().empty());
  EXPECT_EQ(bodyB->attachedColliders().size(), 1u);

  // Out from under any body it is static: it stays put while B falls away.
  shape->transform()->SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  h.Frames(20);
  EXPECT_NEAR(box->bounds().center().x, 0.0f, 1e-5f);
  EXPECT_NEAR(box->bounds().center().y, 0.0f, 1e-5f);

  // A body added above a static collider takes it over; removed again, the collider is static.
  auto* late = shape->AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->attachedRigidbody(), late);
  h.Frames(20);
  EXPECT_LT(box->bounds().center().y, -0.5f);
  const float y = box->bounds().center().y;
  DestroyImmediate(late);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  h.Frames(20);
  EXPECT_NEAR(box->bounds().center().y, y, 1e-5f);
}

TEST(PhysicsSync, AStaticColliderFollowsItsTransform) {
  Harness h(OneStepPerFrame());
  GameObject* wall = MakeBox("Wall", {0, 0}, {1, 4}, false);
  h.Frame();
  wall->transform()->SetPosition({5, 0, 0});
  h.Frame();
  EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 1.5f}), wall->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 1.5f}), nullptr);
}

TEST(PhysicsSync, CollidersFollowTheLossyScaleOfTheirObject) {
  Harness h(OneStepPerFrame());
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalScale({2.0f, 3.0f, 1.0f});
  auto* body = parent->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
  auto* box = child->AddComponent<BoxCollider2D>();
  box->SetSize({1.0f, 1.0f});
  box->SetOffset({0.0f, 0.5f});
  auto* circle = parent->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  Rect b = box->bounds();
  EXPECT_NEAR(b.width, 2.0f, 1e-5f);
  EXPECT_NEAR(b.height, 3.0f, 1e-5f);
  EXPECT_NEAR(b.center().x, 2.0f, 1e-5f);
  EXPECT_NEAR(b.center().y, 1.5f, 1e-5f);
  EXPECT_NEAR(circle->bounds().width, 3.0f, 1e-5f);  // the larger scale

  // A flip and a change of scale at run time reshape it at the next step.
  parent->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  h.Frame();
  b = box->bounds();
  EXPECT_NEAR(b.width, 1.0f, 1e-5f);
  EXPECT_NEAR(b.center().x, -1.0f, 1e-5f);
  EXPECT_NEAR(circle->bounds().width, 1.0f, 1e-5f);

  // Scaled to nothing it has no shape and no error; scaled back it collides again.
  parent->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  h.Frame();
  EXPECT_TRUE(box->fixtures().empty());
  parent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  h.Frame();
  EXPECT_EQ(box->fixtures().size(), 1u);
}

TEST(PhysicsSync, ShapesTakeTheSizesTheyAreGiven) {
  Harness h(OneStepPerFrame());
  GameObject* go = GameObject::Create("Girl");
  auto* capsule = go->AddComponent<CapsuleCollider2D>();
  capsule->SetSize({0.8f, 1.6f});
  EXPECT_EQ(capsule->fixtures().size(), 3u);
  Rect b = capsule->bounds();
  EXPECT_NEAR(b.width, 0.8f, 1e-5f);
  EXPECT_NEAR(b.height, 1.6f, 1e-5f);
  // Rounded ends: the corner of the box around it is outside.
  EXPECT_FALSE(capsule->OverlapPoint({0.38f, 0.78f}));
  EXPECT_TRUE(capsule->OverlapPoint({0.38f, 0.0f}));

  capsule->SetDirection(CapsuleDirection2D::Horizontal);
  capsule->SetSize({1.6f, 0.8f});
  b = capsule->bounds();
  EXPECT_NEAR(b.width, 1.6f, 1e-5f);
  EXPECT_NEAR(b.height, 0.8f, 1e-5f);
  // No longer than it is wide: a circle.
  capsule->SetSize({1.0f, 1.0f});
  EXPECT_EQ(capsule->fixtures().size(), 1u);

  // A rounded box grows by its edge radius on every side.
  GameObject* rounded = GameObject::Create("Rounded");
  auto* box = rounded->AddComponent<BoxCollider2D>();
  box->SetEdgeRadius(0.25f);
  EXPECT_NEAR(box->bounds().width, 1.5f, 1e-5f);
  EXPECT_TRUE(box->OverlapPoint({0.7f, 0.0f}));

  // A size that makes no shape is reported once and collides with nothing.
  LogCapture log;
  box->SetSize({-1.0f, 1.0f});
  box->SetSize({0.0f, 1.0f});
  EXPECT_TRUE(box->fixtures().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "makes no shape"), 1);
  box->SetSize({1.0f, 1.0f});
  EXPECT_EQ(box->fixtures().size(), 1u);
}

}  // namespace
}  // namespace wobu

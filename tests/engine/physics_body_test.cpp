// Rigid bodies: velocity, gravity scale, constraints, simulation on and off, mass, sleep, moves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "physics_scene.h"

namespace wobu {
namespace {

using namespace physics_test;

// Fifty frames make one second, so a step is 0.02 s. The box should travel exactly its velocity:
// -10 + 3 = -7 and 4 + 0.5 = 4.5. The velocity is compared exactly, so any damping or leftover
// gravity would show.
TEST(PhysicsBody, GravityScaleZeroKeepsItsVelocity) {
  Harness h(OneStepPerFrame());
  GameObject* block = MakeBox("Wobu", {-10.0f, 4.0f}, {2.6f, 2.0f});
  auto* body = block->GetComponent<Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetVelocity({3.0f, 0.5f});
  h.Frames(50);  // one second
  EXPECT_EQ(body->velocity(), Vector2(3.0f, 0.5f));
  EXPECT_NEAR(block->transform()->position().x, -7.0f, 1e-3f);
  EXPECT_NEAR(block->transform()->position().y, 4.5f, 1e-3f);
}

TEST(PhysicsBody, FallsUnderTheWorldGravityScaledPerBody) {
  Harness h(OneStepPerFrame());
  // The expected speeds below rest on this default: after one second a body falls at 9.81, and at
  // scale 5 it falls at 49.05.
  EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
  auto* normal = MakeBox("Normal", {0, 0}, {1, 1})->GetComponent<Rigidbody2D>();
  auto* heavy = MakeBox("Heavy", {5, 0}, {1, 1})->GetComponent<Rigidbody2D>();
  heavy->SetGravityScale(5.0f);
  h.Frames(50);
  EXPECT_NEAR(normal->velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(heavy->velocity().y, -49.05f, 1e-2f);

  // With no gravity the bodies should keep the speed they have, not stop, so the velocity is
  // compared with the one read just before.
  Physics2D::SetGravity({0.0f, 0.0f});
  const Vector2 before = normal->velocity();
  h.Frames(10);
  EXPECT_EQ(normal->velocity(), before);
}

// Each row: constraints and which of x, y, rotation must stay exactly where they were while
// the body is pushed, turned and struck; the others must move.
struct FreezeCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores.
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xHeld;
  bool yHeld;
  bool rotationHeld;
};

class PhysicsFreeze : public ::testing::TestWithParam<FreezeCase> {};

// Pushes and turns its body again on each fixed step, so a frozen axis has to hold against a
// steady load and not just one knock.
class Shove : public Behaviour {
 public:
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    rb->AddForce({400.0f, 300.0f});
    rb->AddTorque(60.0f);
  }
};

TEST_P(PhysicsFreeze, FrozenAxesHoldUnderAPush) {
  const FreezeCase& tc = GetParam();
  Harness h(OneStepPerFrame());
  GameObject* block = MakeBox("Wobu", {0.0f, 0.0f}, {2.6f, 2.0f});
  auto* body = block->GetComponent<Rigidbody2D>();
  body->SetConstraints(tc.constraints);
  block->AddComponent<Shove>();
  // And a heavy box thrown at its corner.
  GameObject* hammer = MakeBox("Hammer", {-4.0f, 3.0f}, {1.0f, 1.0f});
  // A 1 x 1 box at density 50 weighs 50, against 5.2 for the block, so the blow is far too heavy
  // for the block to shrug off by its own mass.
  hammer->GetComponent<BoxCollider2D>()->SetDensity(50.0f);
  hammer->GetComponent<Rigidbody2D>()->SetVelocity({12.0f, -6.0f});
  h.Frames(40);

  // Held axes are compared exactly, since even a tiny drift would add up over a long game. Free
  // axes need only have moved clearly, and in either direction, because the push, gravity and the
  // blow all act on them.
  const Vector3 p = block->transform()->position();
  const float angle = body->rotation();
  if (tc.xHeld) {
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(body->velocity().x, 0.0f);
  } else {
    EXPECT_GT(std::fabs(p.x), 0.5f);
  }
  if (tc.yHeld) {
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(body->velocity().y, 0.0f);
  } else {
    EXPECT_GT(std::fabs(p.y), 0.5f);
  }
  if (tc.rotationHeld) {
    EXPECT_EQ(angle, 0.0f);
  } else {
    EXPECT_GT(std::fabs(angle), 5.0f);
  }
}

// Covers no freeze, each position axis alone, both together, rotation alone, and everything, so a
// flag that leaks into another axis fails one of the rows.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsFreeze,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints2D::None, false, false, false},
                      FreezeCase{"X", RigidbodyConstraints2D::FreezePositionX, true, false, false},
                      FreezeCase{"Y", RigidbodyConstraints2D::FreezePositionY, false, true, false},
                      FreezeCase{"Position", RigidbodyConstraints2D::FreezePosition, true, true, false},
                      FreezeCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, false, false, true},
                      FreezeCase{"All", RigidbodyConstraints2D::FreezeAll, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBody, AFrozenBlockCarriesWhatLandsOnItAndIsReleasedToFall) {
  Harness h(OneStepPerFrame());
  GameObject* block = MakeBox("Wobu", {0.0f, 5.0f}, {2.6f, 2.0f});
  auto* body = block->GetComponent<Rigidbody2D>();
  body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  GameObject* girl = MakeBox("Girl", {0.3f, 8.0f}, {0.8f, 1.6f});
  girl->GetComponent<Rigidbody2D>()->SetGravityScale(3.0f);
  h.Frames(200);
  EXPECT_EQ(block->transform()->position().y, 5.0f);
  // She rests on the top (y = 6) and does not sink through it.
  EXPECT_NEAR(girl->transform()->position().y, 6.8f, 0.03f);

  // Released, the block falls and so does she.
  body->SetConstraints(RigidbodyConstraints2D::None);
  // Half a second of free fall is about 0.5 * 9.81 * 0.25 = 1.2, which takes the block from 5 to
  // below 4. A block that stayed at rest after its release would still be at 5.
  h.Frames(25);
  EXPECT_LT(block->transform()->position().y, 4.0f);
}

TEST(PhysicsBody, SimulatedOffFreezesTheBodyAndTakesItOutOfContacts) {
  Harness h(OneStepPerFrame());
  GameObject* girl = MakeBox("Girl", {0.0f, 0.0f}, {0.8f, 1.6f});
  auto* body = girl->GetComponent<Rigidbody2D>();
  auto* log = girl->AddComponent<ContactLog>();
  // Given before the switch-off on purpose: the velocity must survive the pause and still be there
  // when simulation resumes.
  body->SetVelocity({2.0f, 0.0f});
  body->SetSimulated(false);
  // In one second this box drops about 4.9, from 3 to below -1, straight through the place where
  // the girl stands. An empty log therefore means that she was out of the world, not that nothing
  // came near.
  MakeBox("Falling", {0.0f, 3.0f}, {1.0f, 1.0f});
  h.Frames(50);
  EXPECT_EQ(girl->transform()->position(), Vector3(0, 0, 0));
  EXPECT_TRUE(log->heard.empty());

  // Back on, she moves again with the velocity she was given.
  body->SetSimulated(true);
  h.Frames(1);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
  EXPECT_GT(girl->transform()->position().x, 0.0f);
}

TEST(PhysicsBody, MassComesFromTheCollidersUnlessSet) {
  Harness h(OneStepPerFrame());
  GameObject* block = MakeBox("Wobu", {0, 0}, {2.6f, 2.0f});
  auto* body = block->GetComponent<Rigidbody2D>();
  h.Frame();
  EXPECT_NEAR(body->mass(), 5.2f, 1e-3f);
  // A child's shape adds to it.
  GameObject* child = GameObject::Create("Extra", block->transform());
  child->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
  // Read with no frame in between, so the mass must already count the new collider: 5.2 + 1 * 1 =
  // 6.2.
  EXPECT_NEAR(body->mass(), 6.2f, 1e-3f);

  // Setting a mass turns the automatic one off, so switching the child off afterwards must leave
  // it at 2.
  body->SetMass(2.0f);
  EXPECT_FALSE(body->useAutoMass());
  child->SetActive(false);
  EXPECT_FLOAT_EQ(body->mass(), 2.0f);
  // An impulse changes the velocity by impulse / mass.
  body->SetGravityScale(0.0f);
  // The impulse acts at once, before any step: 4 / 2 = 2.
  body->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);

  LogCapture log;
  // A mass below zero is not taken as it is: the body keeps a positive one and a single warning
  // names the object.
  body->SetMass(-1.0f);
  EXPECT_GT(body->mass(), 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Mass of Wobu"), 1);
}

TEST(PhysicsBody, RestingBodiesSleepAndWakeAsTheLibraryDoes) {
  Harness h(OneStepPerFrame());
  MakeFloor();
  // Both boxes start 0.1 above their resting height, so they land and settle well within the two
  // seconds; only the sleep mode differs between them.
  auto* resting = MakeBox("Resting", {-3.0f, 0.6f}, {1, 1})->GetComponent<Rigidbody2D>();
  auto* restless = MakeBox("Restless", {3.0f, 0.6f}, {1, 1})->GetComponent<Rigidbody2D>();
  restless->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  h.Frames(100);
  EXPECT_TRUE(resting->IsSleeping());
  EXPECT_FALSE(restless->IsSleeping());
  resting->WakeUp();
  EXPECT_FALSE(resting->IsSleeping());

  // Code that lifts a sleeping body lets it fall again.
  h.Frames(100);
  ASSERT_TRUE(resting->IsSleeping());
  // The move goes through the transform, not the body, so the engine has to notice it and wake the
  // body. Left asleep, it would hang at 5.
  resting->transform()->SetPosition({-3.0f, 5.0f, 0.0f});
  h.Frames(10);
  EXPECT_FALSE(resting->IsSleeping());
  EXPECT_LT(resting->position().y, 5.0f);
}

TEST(PhysicsBody, MovePositionCarriesAKinematicBodyThereInOneStepAndPushes) {
  Harness h(OneStepPerFrame());
  GameObject* paddle = MakeBox("Paddle", {0, 0}, {1, 1}, true, RigidbodyType2D::Kinematic);
  auto* body = paddle->GetComponent<Rigidbody2D>();
  // The ball's left edge is at 1.2 - 0.25 = 0.95 and the paddle's right edge goes from 0.5 to 1.5,
  // so the move must run into it.
  auto* ball = MakeBox("Ball", {1.2f, 0.0f}, {0.5f, 0.5f})->GetComponent<Rigidbody2D>();
  ball->SetGravityScale(0.0f);
  body->MovePosition({1.0f, 0.0f});
  h.Frame();
  EXPECT_EQ(body->position(), Vector2(1.0f, 0.0f));
  EXPECT_EQ(paddle->transform()->position().x, 1.0f);
  // The paddle crosses the distance within the step but keeps no speed from it. The second frame
  // then shows that it stays at 1 and does not coast on.
  EXPECT_EQ(body->velocity(), Vector2(0.0f, 0.0f));
  h.Frame();
  EXPECT_GT(ball->velocity().x, 0.0f);  // struck on the way
  EXPECT_EQ(body->position(), Vector2(1.0f, 0.0f));
}

}  // namespace
}  // namespace wobu

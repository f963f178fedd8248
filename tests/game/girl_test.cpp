// The girl: the collision rules in their order, the hit's decision event, the shield, and the
// jump her body was tuned for.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "run/autoplay/AutoPlayer.h"
#include "run/blocks/FailObject.h"
#include "run/girl/AnimationEventReceiver.h"

namespace wobu::run_test {
namespace {

// One counter for each callback of Begin, so a test sees which outcome a contact led to and also
// whether it was reported more than once.
struct Calls {
  int ground = 0, succeeded = 0, failed = 0, cont = 0, shield = 0;
};

// The lambdas write through a reference, so the Calls object has to live as long as the girl may
// still call back. The five callbacks have the same shape, so swapping two of them would compile
// and count under the wrong name: the order is ground, succeeded, failed, continue, shield.
void Listen(Girl& girl, Calls& calls) {
  girl.Begin([&calls] { ++calls.ground; }, [&calls] { ++calls.succeeded; }, [&calls] { ++calls.failed; },
             [&calls] { ++calls.cont; }, [&calls] { ++calls.shield; });
}

// Each row builds a fresh fixture, puts the girl into the row's state and hands one made-up
// contact straight to HandleContact, so no row depends on physics or on the row before it.
TEST(GirlCollisions, TheRulesInTheirOrder) {
  enum class Other { Block, LastBlock, Ground, Fail };
  struct Case {
    const char* what;
    Other other;
    bool begun, jumping, continuing, shield;
    Vector2 normal;
    float vy;
    float newestAbove;  // home height of the newest block, above her
    // The expected counts stand in a different order from the fields of Calls: here the landing
    // comes first and the table third.
    int succeeded, failed, ground, shieldUsed;
  };
  const Case cases[] = {
      {"from above, falling", Other::Block, true, true, false, false, {0, 1}, -5, 2, 1, 0, 0, 0},
      {"from above, rising", Other::Block, true, true, false, false, {0, 1}, 3, 2, 0, 1, 0, 0},
      {"from above, 2.8 under the newest", Other::Block, true, true, false, false, {0, 1}, -5, 2.8f, 1, 0, 0, 0},
      {"from above, more than 2.8 under the newest", Other::Block, true, true, false, false, {0, 1}, -5, 2.9f, 0, 1, 0, 0},
      {"from the side, in the air", Other::Block, true, true, false, false, {1, 0}, 3, 2, 0, 1, 0, 0},
      {"from the side, standing", Other::Block, true, false, false, false, {-1, 0}, 0, 2, 0, 1, 0, 0},
      {"standing, the block she landed on", Other::LastBlock, true, false, false, false, {0, 1}, 0, 2, 0, 0, 0, 0},
      {"standing, the block she landed on, far below the newest", Other::LastBlock, true, false, false, false, {0, 1}, 0, 4, 0, 1, 0, 0},
      {"standing, another block from above", Other::Block, true, false, false, false, {0, 1}, 0, 2, 0, 1, 0, 0},
      {"from below", Other::Block, true, true, false, false, {0, -1}, 5, 2, 0, 1, 0, 0},
      {"the table, before the run", Other::Ground, false, true, false, false, {0, 1}, -5, 2, 0, 0, 0, 0},
      {"the table, in the run", Other::Ground, true, true, false, false, {0, 1}, -5, 2, 0, 0, 1, 0},
      {"an obstacle", Other::Fail, true, true, false, false, {0, 1}, -5, 2, 0, 1, 0, 0},
      {"the end of a continue", Other::Block, true, true, true, false, {1, 0}, 5, 2, 0, 0, 0, 0},
      {"a blow with the shield up", Other::Block, true, true, false, true, {1, 0}, 3, 2, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFixture f;
    Girl& girl = f.girl();
    // With her body out of the simulation, the contact passed in by hand is the one that counts.
    girl._rigidbody->SetSimulated(false);
    Calls calls;
    // Begin runs before the flags are written, so that HandleContact meets the row's values
    // whatever Begin itself sets.
    Listen(girl, calls);
    girl.isBegin = c.begun;
    girl.isJumping = c.jumping;
    girl.isContinue = c.continuing;
    if (c.shield) girl.ShieldGo();
    girl.transform()->SetPosition({0, 10, 0});
    // She stands at 10, so the limit is tested at its edge: a newest block at 12.8 still lets the
    // landing count, one at 12.9 turns the same contact into a miss.
    WobuManager::heightPositionY = 10 + c.newestAbove;
    GameObject* other = nullptr;
    FailObject* fail = nullptr;
    switch (c.other) {
      case Other::Block:
      case Other::LastBlock: other = GameObject::Create("Collider"); break;
      // This object differs from a block's in nothing but its name, and the row "the table, in the
      // run" has the same numbers as "from above, falling". The name alone turns a landing into a
      // touch of the ground.
      case Other::Ground: other = GameObject::Create("GroundCollider"); break;
      case Other::Fail: {
        // The contact is reported on the child that carries the collider, while FailObject sits on
        // the root. Passing the child checks that the girl finds her way up to the component and
        // stops it.
        GameObject* root = f.h.engine().templates().Find(WobuTemplates::FailObjectPath).Instantiate(nullptr);
        fail = root->GetComponent<FailObject>();
        other = root->transform()->Find("Collider")->gameObject();
        break;
      }
    }
    // The place is the same in every row, so it cannot be what separates the results.
    other->transform()->SetPosition({1.0f, 8.0f, 0});
    // Storing the id makes this the block she already stands on. The rows "standing, the block she
    // landed on" and "standing, another block from above" share all their numbers; with the id
    // nothing happens, without it the contact is a miss.
    if (c.other == Other::LastBlock) girl.lastCollisionHashCode = other->GetInstanceID();
    girl.HandleContact(other, {0.3f, 9.0f}, c.normal, c.vy);
    EXPECT_EQ(calls.succeeded, c.succeeded);
    EXPECT_EQ(calls.failed, c.failed);
    EXPECT_EQ(calls.ground, c.ground);
    EXPECT_EQ(calls.shield, c.shieldUsed);
    // The row in a continue raises none of the counted callbacks, yet it has to end her jump just
    // as a landing does.
    if (c.succeeded || c.ground || c.continuing) {
      EXPECT_FALSE(girl.IsJumping());
    }
    if (c.failed) {
      EXPECT_FALSE(girl._rigidbody->simulated());
    }
    // The shield takes one blow: its callback runs, it goes down, and the failed count of that row
    // stays at 0.
    if (c.shield) {
      EXPECT_FALSE(girl.IsShieldActive());
    }
    if (fail) {
      EXPECT_FALSE(fail->IsMoving());
    }
  }
}

// Raises the decision event by hand to separate its two limits: each hit is reported as a failure,
// but the continue callback is held to one run per frame however many listeners or events there
// are.
TEST(GirlHit, TheContinueCallbackRunsAtMostOncePerFrame) {
  RunFixture f;
  Girl& girl = f.girl();
  Calls calls;
  Listen(girl, calls);
  GameObject* block = GameObject::Create("Collider");
  // Two blows in one frame (a second listener joins the rig's decision event each time).
  girl.HitWobu({0, 0}, 1.0f);
  girl.HitWobu({0, 0}, 1.0f);
  EXPECT_EQ(calls.failed, 2);
  auto* receiver = girl.animator->gameObject()->GetComponent<AnimationEventReceiver>();
  ASSERT_NE(receiver, nullptr);
  receiver->OnEvent1();
  // Two listeners hang on the event by now, so without the limit this count would already be 2.
  EXPECT_EQ(calls.cont, 1);
  receiver->OnEvent1();
  EXPECT_EQ(calls.cont, 1);
  // A new frame lifts the limit, and the next event again adds one, not one per listener.
  f.h.Frame();
  receiver->OnEvent1();
  EXPECT_EQ(calls.cont, 2);
  (void)block;
}

// Nothing here calls the receiver, so the decision has to come from the running game. The wait
// goes half a second past the fallback time, which would show a second decision as a count of 2.
TEST(GirlHit, TheHitClipDecidesTheMiss) {
  RunFixture f;
  Girl& girl = f.girl();
  Calls calls;
  Listen(girl, calls);
  girl.HitWobu({0, 0}, 1.0f);
  // The hit clip raises its decision event on its own, once.
  f.h.RunSeconds(Girl::kHitDecisionFallbackSeconds + 0.5);
  EXPECT_EQ(calls.cont, 1);
}

TEST(GirlJump, ClearsALevelWithAFullUnitToSpare) {
  RunFixture f;
  f.BeginRun(true);
  Girl& girl = f.girl();
  f.h.Frames(10);
  const float start = girl.transform()->position().y;
  girl.Jump();
  float peak = start;
  int frames = 0;
  // The cap keeps a jump that never lands from hanging the test: 200 frames are 3.33 s, which
  // fails the time check below. That check accepts 65 to 71 frames.
  while (frames < 200) {
    f.h.Frame();
    ++frames;
    peak = std::max(peak, girl.transform()->position().y);
    if (!girl.IsJumping()) break;
  }
  // 2.65 units in the continuous sum; the physics' steps of 1/50 s shave a tenth off.
  EXPECT_NEAR(peak - start, 2.55f, 0.05f);
  // Back on the table after about 1.13 s.
  EXPECT_NEAR(frames / 60.0f, 1.13f, 0.06f);
}

TEST(GirlJump, JustLandingsArePossibleAtEverySpeedOfTheCurve) {
  // Her time above the next level against the time the slowest and fastest blocks need from
  // touching her to standing on the axis: the slack is what a thumb has to hit a Just.
  const float g = 9.81f * Girl::kGravityScale;
  // Half of her width plus half of the block's is the distance between their centres at which the
  // edges first touch.
  const float reach = Girl::kColliderWidth * 0.5f + WobuTemplates::Width * 0.5f;
  for (float speed : {4.5f, 5.0f, 5.8f, 8.2f, 9.1f}) {
    SCOPED_TRACE(speed);
    const AutoPlayer::Plan plan = AutoPlayer::PlanBlock(-10.0f, speed, g, Girl::kJumpPower, reach, 0.08f);
    EXPECT_TRUE(plan.forJust);
    float t1 = 0, t2 = 0;
    // The window above 2 units does not depend on the block's speed, while reach / speed grows as
    // the block gets slower. The first speed, 4.5, is therefore the tightest case.
    AutoPlayer::ClearWindow(g, Girl::kJumpPower, 2.0f, t1, t2);
    EXPECT_GE((t2 - t1) - reach / speed, 0.2f);
  }
}

// Plays one whole landing through real physics, with the jump timed by the same planner as above,
// and expects it to count as one block and one point.
TEST(GirlJump, SheLandsOnABlockThatSlidesBeneathHer) {
  RunFixture f;
  f.BeginRun(true);
  f.wm().ResetWobuQueue(true);
  f.h.Frames(5);
  // One slow block from the left, as the first band sends them.
  f.wm().SpawnWobu();
  Wobu* block = f.wm().wobuQueue.back().Get();
  Vector3 p = block->transform()->position();
  // Place, speed and direction replace what the spawn chose, so that the plan below is worked out
  // for exactly the block that comes.
  p.x = -10.0f;
  block->transform()->SetPosition(p);
  block->velocity = {4.5f, 0, 0};
  block->isMoveRight = true;
  const float g = 9.81f * Girl::kGravityScale;
  const float reach = Girl::kColliderWidth * 0.5f + WobuTemplates::Width * 0.5f;
  const AutoPlayer::Plan plan =
      AutoPlayer::PlanBlock(block->transform()->position().x, 4.5f, g, Girl::kJumpPower, reach, f.wm().wobuJustSize);
  f.h.RunSeconds(plan.delay);
  f.girl().Jump();
  // A jump lasts about 1.13 s, so 1.5 s leaves time to land and be counted.
  f.h.RunSeconds(1.5);
  EXPECT_EQ(f.wm().LandedWobuCount(), 1);
  EXPECT_EQ(f.score().Score(), 1);
  EXPECT_EQ(f.gm->state, GameState::Jumping);
}

}  // namespace
}  // namespace wobu::run_test

// Blocks, ghosts and fail objects: motion, stops, landings and fades.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorImage.h"
#include "run/blocks/AppearGhost.h"
#include "run/blocks/DisappearGhost.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/OverDisappearFailGhost.h"

namespace wobu::tower_test {
namespace {

using BlockTest = TowerTest;

// Both limits belong to the inner type: up to 0.08 from the axis is Just, up to 1.0 is Center.
// Beyond that the sign decides, and a block to the right of the axis gives Left: 1.0001 is Left,
// -1.0001 is Right.
TEST_F(BlockTest, LandingThresholds) {
  struct Case {
    float x;
    LandingType type;
  };
  const Case cases[] = {{0.0f, LandingType::Just},     {0.08f, LandingType::Just},    {-0.08f, LandingType::Just},
                        {0.0801f, LandingType::Center}, {-1.0f, LandingType::Center},  {1.0f, LandingType::Center},
                        {1.0001f, LandingType::Left},  {-1.0001f, LandingType::Right}, {6.0f, LandingType::Left},
                        {-6.0f, LandingType::Right}};
  UseFixtureSheets();
  for (const Case& c : cases) {
    manager->SpawnWobu();
    Wobu* w = Newest();
    ASSERT_NE(w, nullptr);
    // No frame runs after this, so the block is judged at exactly this x.
    w->transform()->SetLocalPosition({c.x, w->transform()->localPosition().y, 0.0f});
    EXPECT_EQ(manager->GetLandingType(*w), c.type) << c.x;
    // The head of the queue is tested by the first rule only.
    EXPECT_EQ(manager->CheckJust(), c.type == LandingType::Just) << c.x;
    // Comes last because landing takes the block off the queue; the next case's block is then the
    // head that CheckJust looks at.
    EXPECT_EQ(manager->LandingWobu().first, c.type) << c.x;
  }
}

// At 7 units a second a step of 0.02 s covers 0.14, and 10 / 0.14 is about 71.4 steps. No step
// ends on the axis by itself, so the block has to be set onto it.
TEST_F(BlockTest, MovesTowardsTheAxisAndStopsExactlyOnIt) {
  UseFixtureSheets({Record(1, WobuType::Default, SpawnPositionType::Right, 7.0f)});
  int stopped = 0;
  manager->SpawnWobu([&] { ++stopped; });
  Wobu* w = Newest();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->transform()->position().x, 10.0f);
  EXPECT_FALSE(w->isMoveRight);
  h.Frames(10);
  // Ten steps are 0.2 s, so the block has come 1.4 units, to 8.6.
  EXPECT_NEAR(w->transform()->position().x, 10.0f - 7.0f * 0.2f, 1e-3f);
  // A push from a collision never slows it: each step its velocity is set back.
  w->rigidbody->SetVelocity({0.0f, 3.0f});
  h.Frame();
  EXPECT_NEAR(w->rigidbody->velocity().x, -7.0f, 1e-4f);
  EXPECT_NEAR(w->rigidbody->velocity().y, 0.0f, 1e-4f);

  ASSERT_TRUE(h.RunUntil([&] { return !w->IsMoving(); }, 200));
  // An exact comparison on purpose: the stop puts x at 0 itself, not merely near it.
  EXPECT_EQ(w->transform()->position().x, 0.0f);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(Triggered(w, "Stop"));
  EXPECT_EQ(w->boardAnimator.Get(), nullptr) << "the board is hidden when the block stops";
  EXPECT_EQ(w->rigidbody->constraints(), RigidbodyConstraints2D::FreezeAll);
  // Further steps must neither move the frozen block nor call the stop callback a second time.
  h.Frames(5);
  EXPECT_EQ(w->transform()->position().x, 0.0f);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(manager->GetLandingType(*w), LandingType::Just) << "a block stopped on the axis is always Just";
}

TEST_F(BlockTest, LandedBeforeTheAxisStaysAndAnOvershootIsSnapped) {
  UseFixtureSheets();
  manager->SpawnWobu();
  Wobu* early = Newest();
  h.Frames(20);  // 10 u/s from the left for 0.4 s
  const float x = early->transform()->position().x;
  // From -10 at 10 units a second for 0.4 s. That is left of the axis by more than 1.0, hence
  // Right below.
  EXPECT_NEAR(x, -6.0f, 1e-3f);
  EXPECT_EQ(manager->LandingWobu().first, LandingType::Right);
  EXPECT_EQ(early->transform()->position().x, x);
  h.Frames(5);
  EXPECT_EQ(early->transform()->position().x, x) << "landed before the axis, it stays where it is";

  // The next block passes the axis within one step and is landed on before the next step.
  manager->SpawnWobu();
  Wobu* late = Newest();
  // One step covers 0.2 units, so the block goes from -0.1 to about 0.1: past the axis and just
  // outside the Just range.
  late->transform()->SetLocalPosition({-0.1f, late->transform()->localPosition().y, 0.0f});
  h.Frame();
  ASSERT_GT(late->transform()->position().x, 0.08f);
  // The type is judged from the overshot position before the block is snapped to 0; judged
  // afterwards it would come out as Just.
  const auto [type, landedX] = manager->LandingWobu();
  EXPECT_EQ(type, LandingType::Center);
  EXPECT_EQ(landedX, 0.0f);
  EXPECT_EQ(late->transform()->position().x, 0.0f);
}

// Hiding drops the block's reference to its board, so a second landing finds nothing to hide. The
// table block takes landings too, but keeps its board and is never marked as landed.
TEST_F(BlockTest, BoardHiddenOnceAndNeverOnTheTable) {
  UseFixtureSheets();
  manager->SpawnWobu();
  Wobu* w = Newest();
  Animator* board = w->boardAnimator.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->GetBool("IsMoveRight"));
  w->Landing(LandingType::Center, false);
  EXPECT_TRUE(board->GetBool("Hide") || !board->gameObject()->activeSelf());
  EXPECT_EQ(w->boardAnimator.Get(), nullptr);
  EXPECT_TRUE(w->isAlreadyLanded);
  // A later landing still updates the animator's LandingType, but it does not start the countdown
  // that makes the animator disableable.
  w->Landing(LandingType::Just, false);
  EXPECT_EQ(w->animator->GetInteger("LandingType"), static_cast<int>(LandingType::Just));
  EXPECT_FALSE(w->isDisableableAnimator);
  // Longer than the 10 seconds that a first landing of type Just needs, as shown at the end of
  // this test.
  h.RunSeconds(11.0);
  EXPECT_FALSE(w->isDisableableAnimator) << "only the first landing counts";

  Wobu* table = MakeTableWobu();
  // LandingGround works on the block this source returns, so it is set before the calls.
  manager->defaultWobuSource = [table] { return table; };
  manager->LandingGround();
  manager->LandingGround();
  EXPECT_NE(table->boardAnimator.Get(), nullptr);
  EXPECT_FALSE(table->boardAnimator->GetBool("Hide"));
  EXPECT_FALSE(table->isAlreadyLanded);
  EXPECT_TRUE(Triggered(table, "Landing"));

  manager->SpawnWobu();
  Wobu* just = Newest();
  just->Landing(LandingType::Just, false);
  // 9.9 s is just short of the limit and the further 0.2 s makes 10.1, which brackets the 10
  // seconds.
  h.RunSeconds(9.9);
  EXPECT_FALSE(just->isDisableableAnimator);
  h.RunSeconds(0.2);
  EXPECT_TRUE(just->isDisableableAnimator);
}

TEST_F(BlockTest, ReflectThrowsTheBlockAwayOutOfReach) {
  UseFixtureSheets();
  manager->SpawnWobu();
  Wobu* w = Newest();
  h.Frames(5);
  w->Reflect();
  EXPECT_FALSE(w->collider->activeSelf());
  EXPECT_TRUE(w->IsMoving());
  EXPECT_TRUE(Triggered(w, "Hit"));
  // The block came in from the left at +10, so it is thrown back at the same speed the way it
  // came.
  EXPECT_FLOAT_EQ(w->rigidbody->velocity().x, -10.0f);
  // The reference turns null when the block is destroyed, so the removal can be awaited without
  // touching a dead pointer.
  Ref<Wobu> ref = w;
  // After 0.1 s of approach the block was near -9; 30 steps at 10 units a second take it about 6
  // further, to around -15.
  h.Frames(30);
  ASSERT_TRUE(ref);
  EXPECT_LT(ref->transform()->position().x, -10.0f);
  ASSERT_TRUE(h.RunUntil([&] { return !ref; }, 300)) << "a rebounded block is removed past the edge";
}

// Here a stop hands the block to the physics instead of freezing it: no constraints, its own layer
// and the drag from the remote setting. Homing is what freezes it again, back on the axis.
TEST_F(BlockTest, GravityModeStopReleasesTheBlock) {
  // The mode and the drag are set before the spawn, so the block is created under them.
  WobuSettings::Instance()->gameModel = GameModel::Gravity;
  RemoteSettings::Instance().SetOverride("GravityDragM", "3");
  UseFixtureSheets();
  manager->SpawnWobu();
  Wobu* w = Newest();
  EXPECT_FLOAT_EQ(w->rigidbody->gravityScale(), 5.0f);
  EXPECT_NEAR(w->transform()->position().y, 0.2f * 2.0f, 1e-5f) << "gravity blocks start a little higher";
  w->Stop();
  EXPECT_EQ(w->rigidbody->constraints(), RigidbodyConstraints2D::None);
  EXPECT_EQ(w->collider->layer(), LayerMask::NameToLayer("GravityWobu"));
  EXPECT_FLOAT_EQ(w->rigidbody->drag(), 3.0f);
  w->DisableCollider();
  EXPECT_TRUE(w->collider->activeSelf()) << "in the gravity mode every block keeps its collider";
  w->transform()->SetPosition({1.5f, 7.0f, 0.0f});
  w->Homing();
  EXPECT_EQ(w->transform()->position().x, 0.0f);
  EXPECT_NEAR(w->transform()->position().y, 0.0f, 1e-5f);
  EXPECT_EQ(w->rigidbody->constraints(), RigidbodyConstraints2D::FreezeAll);
}

TEST_F(BlockTest, FailObjectsCrossWithoutStoppingAndHighOnesFlyTwoLevelsUp) {
  UseFixtureSheets({Record(1, WobuType::FailObject, SpawnPositionType::Left, 40.0f),
                    Record(1, WobuType::OverFailObject, SpawnPositionType::Right, 40.0f)});
  manager->stackCounter = 3;
  manager->SpawnWobu();
  // Picks the second row by hand, so that the next spawn is the high object.
  manager->spawnData = manager->chooseableSpawnDataList[1];
  manager->SpawnWobu();
  // Fail objects go into a queue of their own, so a landing can never pick one up.
  EXPECT_TRUE(manager->wobuQueue.empty());
  EXPECT_EQ(manager->stackCounter, 3) << "fail objects do not raise the stack";
  EXPECT_EQ(manager->spawnCounter, 2);
  ASSERT_EQ(manager->failObjectsQueue.size(), 2u);
  Ref<FailObject> low = manager->failObjectsQueue[0];
  Ref<FailObject> high = manager->failObjectsQueue[1];
  // A level is 2 units high: a stack of 3 gives 3 * 2 = 6 for the low object, and two levels more
  // give 5 * 2 = 10 for the high one.
  EXPECT_FLOAT_EQ(low->transform()->position().y, 6.0f);
  EXPECT_FLOAT_EQ(high->transform()->position().y, 10.0f);
  EXPECT_TRUE(low->isMoveRight);
  EXPECT_FALSE(high->isMoveRight);
  // 20 steps at 40 units a second cover 16 units, enough to carry the low object over the axis.
  h.Frames(20);
  ASSERT_TRUE(low);
  EXPECT_GT(low->transform()->position().x, 0.0f) << "it keeps going past the axis";
  ASSERT_TRUE(h.RunUntil([&] { return !low && !high; }, 200)) << "removed at |x| >= 30";

  // The girl's touch stops one at once.
  manager->spawnData = manager->chooseableSpawnDataList[0];
  manager->SpawnWobu();
  // The newest object is at the back, whatever is left in the queue from the two removed ones.
  FailObject* third = manager->failObjectsQueue.back().Get();
  h.Frames(3);
  third->ImmediateStop();
  const float x = third->transform()->position().x;
  h.Frames(5);
  EXPECT_EQ(third->transform()->position().x, x);
  EXPECT_FALSE(third->IsMoving());
}

class GhostTest : public TowerTest {
 protected:
  // Spawns one ghost from a single-row sheet, where fValue1 is the wait before the fade and
  // fValue2 its length, both in seconds. The result is null if the spawned object is not a T, so
  // callers assert on it.
  template <class T>
  T* SpawnGhost(WobuType kind, float delay, float duration) {
    auto r = Record(1, kind);
    r->fValue1 = delay;
    r->fValue2 = duration;
    UseFixtureSheets({r});
    manager->SpawnWobu();
    // The kind decides which queue holds the new ghost. Both branches are cast to the common base
    // because a conditional needs one type.
    FlyingObject* f = kind == WobuType::OverDisappearFailGhost ? static_cast<FlyingObject*>(manager->failObjectsQueue.back().Get())
                                                               : static_cast<FlyingObject*>(manager->wobuQueue.back().Get());
    return dynamic_cast<T*>(f);
  }
  // The alpha of the ghost's body part.
  static float BodyAlpha(FlyingObject* f) {
    for (SpriteRenderer* s : f->gameObject()->GetComponentsInChildren<SpriteRenderer>())
      if (s->gameObject()->name() == "Body") return s->color().a;
    // No real alpha is negative, so this marks a ghost without a body part.
    return -1.0f;
  }
};

// With a wait of 0.2 s and a fade of 0.4 s, the fade runs from 0.2 to 0.6 s. The checks fall at
// 0.15 s (untouched), 0.40 s (halfway) and 0.70 s (finished).
TEST_F(GhostTest, DisappearingGhostFadesOutAndIsVisibleOnceStopped) {
  auto* ghost = SpawnGhost<DisappearGhost>(WobuType::DisappearGhost, 0.2f, 0.4f);
  ASSERT_NE(ghost, nullptr);
  ASSERT_FALSE(ghost->spriteRendererList.empty());
  const float own = BodyAlpha(ghost);
  EXPECT_GT(own, 0.5f);
  h.RunSeconds(0.15);
  EXPECT_FLOAT_EQ(BodyAlpha(ghost), own) << "the fade waits fValue1";
  h.RunSeconds(0.25);
  EXPECT_LT(BodyAlpha(ghost), own);
  EXPECT_GT(BodyAlpha(ghost), 0.01f);
  h.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(BodyAlpha(ghost), 0.01f);
  for (auto& [part, color] : ghost->spriteRendererList) EXPECT_EQ(part->color(), GhostFade::InvisibleColor());

  ASSERT_TRUE(h.RunUntil([&] { return !ghost->IsMoving(); }, 200));
  // The list pairs each part with its own colour, and the stop restores from it.
  for (auto& [part, color] : ghost->spriteRendererList) EXPECT_EQ(part->color(), color);
}

TEST_F(GhostTest, AppearingGhostStartsNearInvisibleAndLandingRestoresItWithItsFace) {
  auto* ghost = SpawnGhost<AppearGhost>(WobuType::AppearGhost, 0.0f, 1.0f);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(GhostFade::InvisibleColor(), Color(1, 1, 1, 0.01f));
  h.Frame();
  // One step is only 0.02 s of a fade lasting 1 s, so the alpha has just left 0.01.
  EXPECT_LT(BodyAlpha(ghost), 0.1f) << "fValue1 = 0 starts the fade at once";
  EXPECT_GT(BodyAlpha(ghost), 0.01f);
  auto face = Sprite::Create(
      VectorImage::Parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"></svg>)", "face"));
  // Set before the landing, which puts this sprite on the face.
  ghost->stopFaceSprite = face;
  ghost->Landing(LandingType::Center, false);
  for (auto& [part, color] : ghost->spriteRendererList) EXPECT_EQ(part->color(), color);
  EXPECT_EQ(ghost->faceSpriteRenderer->sprite(), face);
  // Covers the rest of the one-second fade; if it were still running it would overwrite the
  // restored colours.
  h.RunSeconds(1.0);
  for (auto& [part, color] : ghost->spriteRendererList) EXPECT_EQ(part->color(), color) << "the fade was cancelled";
}

// With wait and length both 0 the ghost keeps its own alpha until the first step, which takes it
// straight to 0.01 with nothing in between.
TEST_F(GhostTest, ZeroDurationFadeEndsInOneStepAndFailGhostsRestoreOnStop) {
  auto* ghost = SpawnGhost<OverDisappearFailGhost>(WobuType::OverDisappearFailGhost, 0.0f, 0.0f);
  ASSERT_NE(ghost, nullptr);
  EXPECT_GT(BodyAlpha(ghost), 0.5f);
  h.Frame();
  EXPECT_FLOAT_EQ(BodyAlpha(ghost), 0.01f);
  // This ghost is not in the landing queue, so the immediate stop has to bring its colours back.
  ghost->ImmediateStop();
  EXPECT_GT(BodyAlpha(ghost), 0.5f);
}

}  // namespace
}  // namespace wobu::tower_test

// The block templates: every kind's gameplay root around its drawn look.
#include <gtest/gtest.h>

#include "collection/looks/LookLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "run/blocks/AppearGhost.h"
#include "run/blocks/DisappearGhost.h"
#include "run/blocks/FailObject.h"
#include "run/blocks/OverAppearFailGhost.h"
#include "run/blocks/OverDisappearFailGhost.h"
#include "run/blocks/WobuTemplates.h"

namespace wobu {
namespace {

class WobuTemplatesTest : public ::testing::Test {
 protected:
  // The templates go into this fixture's own engine. gtest builds a new fixture for each test, so
  // the registration has to run again every time.
  void SetUp() override { RegisterWobuTemplates(h.engine().templates()); }

  // Records a failure and returns null when the path has no valid template. EXPECT is used because
  // gtest's ASSERT macros cannot leave a function that returns a value, so the caller has to check
  // the pointer.
  GameObject* Make(const std::string& path) {
    Template t = h.engine().templates().Find(path);
    EXPECT_TRUE(t.valid()) << path;
    return t.valid() ? t.Instantiate() : nullptr;
  }

  Harness h;
};

TEST_F(WobuTemplatesTest, EveryKindHasItsGameplayRoot) {
  struct Case {
    WobuType kind;
    // True for kinds whose root must be a Wobu with a box collider and a board animator, false for
    // those that must be a FailObject with a circle collider.
    bool block;
  };
  // Only the first entry spells out Case: the list's element type is deduced from it, and the bare
  // pairs then convert.
  for (Case c : {Case{WobuType::Avatar, true}, {WobuType::Rocket, true}, {WobuType::Shield, true},
                 {WobuType::PetEgg, true}, {WobuType::AppearGhost, true}, {WobuType::DisappearGhost, true},
                 {WobuType::FailObject, false}, {WobuType::OverAppearFailGhost, false},
                 {WobuType::OverDisappearFailGhost, false}}) {
    const std::string path = WobuTemplates::PathOf(c.kind);
    GameObject* go = Make(path);
    ASSERT_NE(go, nullptr) << path;
    auto* flying = go->GetComponent<FlyingObject>();
    ASSERT_NE(flying, nullptr) << path;
    // Compares the wired reference with the root's own component, so a reference to a body on some
    // child object fails.
    EXPECT_EQ(flying->rigidbody.Get(), go->GetComponent<Rigidbody2D>()) << path;
    EXPECT_EQ(flying->rigidbody->bodyType(), RigidbodyType2D::Dynamic) << path;
    EXPECT_EQ(flying->rigidbody->gravityScale(), 0.0f) << path;
    // Exactly one, not at least one: a second Animator on the root would pass a plain GetComponent
    // check.
    EXPECT_EQ(go->GetComponents<Animator>().size(), 1u) << path;
    EXPECT_EQ(go->GetComponents<SortingGroup>().size(), 1u) << path;
    ASSERT_NE(flying->sortingGroup.Get(), nullptr) << path;
    // The game code's animation vocabulary is there whatever the art brings: the whole block
    // vocabulary on blocks, the direction and the stop on obstacles (nothing else is sent to them).
    const std::vector<const char*> blockWords = {"IsMoveRight", "Spawn",  "Stop",         "Hit",
                                                 "Landing",     "Bonus", "ChangeAvatar", "LandingType"};
    const std::vector<const char*> obstacleWords = {"IsMoveRight", "Stop"};
    for (const char* p : c.block ? blockWords : obstacleWords)
      EXPECT_TRUE(flying->animator->HasParameter(p)) << path << " " << p;
    Transform* collider = go->transform()->Find("Collider");
    ASSERT_NE(collider, nullptr) << path;
    if (c.block) {
      // GetComponent<FlyingObject> finds blocks and obstacles alike through their base class; the
      // cast tells which of the two was built.
      auto* block = dynamic_cast<Wobu*>(flying);
      ASSERT_NE(block, nullptr) << path;
      auto* box = collider->gameObject()->GetComponent<BoxCollider2D>();
      ASSERT_NE(box, nullptr) << path;
      EXPECT_EQ(box->size(), (Vector2{2.6f, 2.0f})) << path;
      // The box is 2.0 high and its centre sits at 1.0, so its lower edge lies at 1.0 - 2.0 / 2 =
      // 0, provided the collider has no offset of its own.
      EXPECT_FLOAT_EQ(collider->localPosition().y, 1.0f) << path << ": the block stands on its origin";
      EXPECT_EQ(collider->gameObject()->layer(), LayerMask::NameToLayer("Wobu")) << path;
      ASSERT_NE(block->boardAnimator.Get(), nullptr) << path;
      // The board's animator needs a parameter of its own, "Hide", which is not among the words
      // checked on the block's animator above.
      EXPECT_TRUE(block->boardAnimator->HasParameter("Hide")) << path;
      EXPECT_EQ(block->collider.Get(), collider->gameObject()) << path;
    } else {
      EXPECT_NE(dynamic_cast<FailObject*>(flying), nullptr) << path;
      EXPECT_NE(collider->gameObject()->GetComponent<CircleCollider2D>(), nullptr) << path;
      EXPECT_EQ(collider->gameObject()->layer(), LayerMask::NameToLayer("FailObject")) << path;
      EXPECT_FLOAT_EQ(collider->localPosition().y, 1.0f) << path << ": an obstacle flies in the middle of its level";
    }
  }
  // The loop only tells a Wobu from a FailObject. These checks pin down the concrete ghost classes
  // behind three of the paths.
  EXPECT_NE(dynamic_cast<AppearGhost*>(Make(WobuTemplates::AppearGhostPath)->GetComponent<FlyingObject>()), nullptr);
  EXPECT_NE(dynamic_cast<OverDisappearFailGhost*>(
                Make(WobuTemplates::OverDisappearFailGhostPath)->GetComponent<FlyingObject>()),
            nullptr);
  auto* ghost = Make(WobuTemplates::DisappearGhostPath)->GetComponent<DisappearGhost>();
  ASSERT_NE(ghost, nullptr);
  EXPECT_NE(ghost->faceSpriteRenderer.Get(), nullptr);
  EXPECT_NE(ghost->stopFaceSprite, nullptr);
}

TEST_F(WobuTemplatesTest, StageBlocksFollowTheStageLook) {
  for (const std::string& stage : LookLibrary::CatalogueNames(2)) {
    const StageLook* look = LookLibrary::Shared().Stage(stage);
    ASSERT_NE(look, nullptr) << stage;
    const auto templates = WobuTemplates::GetWobuTemplates(stage, h.engine().templates());
    EXPECT_EQ(templates.size(), look->blocks.size()) << stage;
    // A look without blocks would satisfy the equality above as 0 == 0; the floor of three rules
    // that out.
    EXPECT_GE(templates.size(), 3u) << stage;
    GameObject* go = templates.front().Instantiate();
    EXPECT_EQ(go->name(), "Wobu_1");
    EXPECT_NE(go->GetComponent<Wobu>(), nullptr) << stage;
    EXPECT_NE(go->transform()->Find("Visual/Body"), nullptr) << stage;
  }
  LogCapture log;
  // Block numbers start at 1, so 0 lies below the first and 99 past the last. The other names try
  // an unknown stage, a ".." segment, a suffix that is no number, and a path that stops at the
  // stage.
  for (const char* bad : {"Wobus/no_such_stage/Wobu_1", "Wobus/stage_sunny_hill/Wobu_0", "Wobus/stage_sunny_hill/Wobu_99",
                          "Wobus/../stage_sunny_hill/Wobu_1", "Wobus/stage_sunny_hill/Wobu_x", "Wobus/stage_sunny_hill"})
    EXPECT_FALSE(h.engine().templates().Exists(bad)) << bad;
  EXPECT_TRUE(WobuTemplates::GetWobuTemplates("no_such_stage", h.engine().templates()).empty());
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << "a missing block template simply ends the list";
}

}  // namespace
}  // namespace wobu

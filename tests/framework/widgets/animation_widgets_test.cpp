// Animators that resume, clips that reorder siblings, and state events.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "framework/widgets/animation/AnimateHierarchyOrder.h"
#include "framework/widgets/animation/ResumeAnimator.h"
#include "framework/widgets/animation/SMBEventReceiver.h"
#include <gtest/gtest.h>

namespace wobu {
namespace {

// Builds a small two-state controller and steps animators frame by frame to check a component that
// carries an animator's state over a switch-off, one that turns an animated float into a sibling
// index, and one that passes state callbacks to listeners. The first and last tests share the
// graph from Controller and run at 0.1 s a frame, so frame counts read as tenths of a second
// against Spin's 2 s. The sibling test needs no animator and sets the value directly.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->loop = loop;
  c->SetLength(length);
  return c;
}

// Idle (looping) and Spin (2 s, once), Spin on the trigger "Go", back to Idle at its end.
std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
  // Speed and Lives drive no transition; they are values for the resume test to carry over.
  c->AddParameter("Speed", AnimatorControllerParameterType::Float);
  c->AddParameter("Lives", AnimatorControllerParameterType::Int);
  auto& base = c->AddLayer("Base Layer");
  // The order of the AddState calls matters: Idle is the state the layer starts in, and the
  // SMBEventReceiver test reaches Spin as states[1].
  base.AddState("Idle", Clip("Idle", 1.0f, true))
      .AddTransition("Spin")
      .AddCondition(AnimatorConditionMode::If, 0, "Go");
  base.AddState("Spin", Clip("Spin", 2.0f, false)).AddTransition("Idle").hasExitTime = true;
  return c;
}

TEST(ResumeAnimator, PicksUpTheStateAndParametersAfterBeingSwitchedOff) {
  HarnessOptions o;
  o.delta = 0.1;
  Harness h(o);
  GameObject* go = GameObject::Create("Panel");
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(Controller());
  auto* resume = go->AddComponent<ResumeAnimator>();
  // "Unknown" is not a parameter of the controller; the name has to be tolerated without losing
  // the other two.
  resume->parameterAsset = {"Speed", "Lives", "Unknown"};
  h.Frame();
  animator->SetTrigger("Go");
  animator->SetFloat("Speed", 2.5f);
  animator->SetInteger("Lives", 3);
  h.Frames(6);  // about half way through Spin
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
  const float at = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Called while the panel is still active, so the state and values of this moment are the ones
  // expected after the switch-on.
  ResumeAnimator::RestoreAnimator(go);
  go->SetActive(false);
  go->SetActive(true);
  h.Frame();
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Spin"));
  // A restarted Spin would fall below the saved time. One 0.1 s frame of a 2 s clip adds 0.05,
  // which stays inside the 0.1 margin.
  EXPECT_GE(info.normalizedTime, at);
  EXPECT_LT(info.normalizedTime, at + 0.1f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->GetInteger("Lives"), 3);
}

TEST(AnimateHierarchyOrder, MovesItsObjectToTheRoundedPlace) {
  Harness h;
  GameObject* row = GameObject::Create("Row");
  std::vector<GameObject*> cards;
  for (const char* n : {"A", "B", "C", "D"}) cards.push_back(GameObject::Create(n, row->transform()));
  auto* order = cards[0]->AddComponent<AnimateHierarchyOrder>();
  EXPECT_TRUE(order->SetAnimatedFloat("siblingOrder", 2.5f));  // halves go to even
  EXPECT_EQ(cards[0]->transform()->GetSiblingIndex(), 2);
  order->SetSiblingOrder(2.6f);
  EXPECT_EQ(cards[0]->transform()->GetSiblingIndex(), 3);
  // Four siblings give places 0 to 3, so 40 ends as 3 and the field itself is corrected too.
  order->SetSiblingOrder(40.0f);
  EXPECT_FLOAT_EQ(order->siblingOrder, 3.0f);  // the place it could take
  order->SetSiblingOrder(0.4f);
  EXPECT_EQ(cards[0]->transform()->GetSiblingIndex(), 0);
  float value = 0;
  EXPECT_FALSE(order->GetAnimatedFloat("width", value));
}

TEST(SMBEventReceiver, RaisesTheStatesEnterUpdateAndExit) {
  HarnessOptions o;
  o.delta = 0.1;
  Harness h(o);
  auto controller = Controller();
  auto receiver = std::make_shared<SMBEventReceiver>();
  controller->layers[0].states[1].behaviours.push_back(receiver);
  std::vector<std::string> heard;
  int updates = 0, moves = 0, iks = 0;
  receiver->onStateEnter.AddListener([&](Animator*, AnimatorStateInfo s, int layer) {
    heard.push_back("enter " + s.name + " " + std::to_string(layer));
  });
  receiver->onStateExit.AddListener([&](Animator*, AnimatorStateInfo s, int) { heard.push_back("exit " + s.name); });
  receiver->onStateUpdate.AddListener([&](Animator*, AnimatorStateInfo, int) { ++updates; });
  receiver->onStateMove.AddListener([&](Animator*, AnimatorStateInfo, int) { ++moves; });
  receiver->onStateIK.AddListener([&](Animator*, AnimatorStateInfo, int) { ++iks; });
  auto* animator = GameObject::Create("Rig")->AddComponent<Animator>();
  animator->SetController(controller);
  h.Frames(3);
  EXPECT_TRUE(heard.empty());  // Idle has no behaviour
  animator->SetTrigger("Go");
  // Thirty frames are 3 s, enough for the 2 s of Spin, and the used-up trigger does not start it
  // again.
  h.Frames(30);  // through Spin and back to Idle
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Spin 0", "exit Spin"}));
  // 2 s at 0.1 s a frame is about 20 updates; the range leaves room for the frames of entry and
  // exit.
  EXPECT_GE(updates, 18);
  EXPECT_LE(updates, 21);
  EXPECT_EQ(moves, updates);
  EXPECT_EQ(iks, updates);
}

}  // namespace
}  // namespace wobu

/*
 * Builds the two animator controllers in code. Each sits in a function-local static, so the first
 * call creates it and later calls return the same shared object. The parameter names must match
 * the strings that the block code passes to its animators.
 */
#include "run/blocks/WobuAnimatorControllers.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimatorController.h"

namespace wobu {

std::shared_ptr<AnimatorController> WobuAnimatorControllers::Block() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Wobu";
    c->AddParameter("IsMoveRight", AnimatorControllerParameterType::Bool);
    for (const char* trigger : {"Spawn", "Stop", "Hit", "Landing", "Bonus", "ChangeAvatar"})
      c->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    c->AddParameter("LandingType", AnimatorControllerParameterType::Int);
    // A single state without transitions: the parameters can be set, but none of them starts a
    // motion here.
    c->AddLayer("Base").AddState("Idle");
    c->Prepare();
    return c;
  }();
  return controller;
}

std::shared_ptr<AnimatorController> WobuAnimatorControllers::Board() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "WobuBoard";
    c->AddParameter("IsMoveRight", AnimatorControllerParameterType::Bool);
    c->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
    auto hidden = std::make_shared<AnimationClip>();
    hidden->name = "Hidden";
    // The curve holds Active at 0, which switches the board off as soon as this state plays.
    hidden->SetCurve("", AnimatedProperty::Active, AnimationCurve::Constant(0.0f, 0.1f, 0.0f));
    AnimatorControllerLayer& layer = c->AddLayer("Base");
    // The Hide trigger leads from Shown to Hidden, and no transition leads back.
    layer.AddState("Shown").AddTransition("Hidden").AddCondition(AnimatorConditionMode::If, 0.0f, "Hide");
    layer.AddState("Hidden", hidden);
    c->Prepare();
    return c;
  }();
  return controller;
}

}  // namespace wobu

/*
 * Carries an animator's layer states and chosen parameters across a deactivation. Save() has to
 * run while the animator still holds the values worth keeping, and OnEnable() then writes them
 * back. The snapshot is not used up by a restore, so later activations replay the same one until
 * Save() replaces it.
 */
#include "framework/widgets/animation/ResumeAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"

namespace wobu {

void ResumeAnimator::Awake() {
  if (!animator) animator = gameObject()->GetComponent<Animator>();
}

void ResumeAnimator::Save() {
  // Returning here keeps an earlier snapshot as it was.
  if (!animator || !animator->runtimeAnimatorController()) return;
  const auto& controller = *animator->runtimeAnimatorController();
  layers_.clear();
  for (int layer = 0; layer < animator->layerCount(); ++layer) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
    layers_.push_back({info.name, info.normalizedTime});
  }
  parameters_.clear();
  for (const std::string& name : parameterAsset) {
    const int index = controller.FindParameter(name);
    // Names the controller doesn't have are left out of the snapshot.
    if (index < 0) continue;
    ParameterValue v;
    v.name = name;
    v.type = static_cast<int>(controller.parameters[static_cast<size_t>(index)].type);
    switch (controller.parameters[static_cast<size_t>(index)].type) {
      case AnimatorControllerParameterType::Float: v.f = animator->GetFloat(name); break;
      case AnimatorControllerParameterType::Int: v.i = animator->GetInteger(name); break;
      case AnimatorControllerParameterType::Bool: v.b = animator->GetBool(name); break;
      // Inside the switch, continue moves the loop on to the next name, so a trigger never reaches
      // push_back.
      case AnimatorControllerParameterType::Trigger: continue;  // a trigger is an event, not a state
    }
    parameters_.push_back(v);
  }
  saved_ = true;
}

void ResumeAnimator::OnEnable() {
  if (!saved_ || !animator) return;
  // The index in layers_ is the animator's layer number, which is why Save() stores an entry even
  // for a state with an empty name.
  for (size_t layer = 0; layer < layers_.size(); ++layer)
    if (!layers_[layer].state.empty())
      animator->Play(layers_[layer].state, static_cast<int>(layer), layers_[layer].normalizedTime);
  for (const ParameterValue& v : parameters_) {
    switch (static_cast<AnimatorControllerParameterType>(v.type)) {
      case AnimatorControllerParameterType::Float: animator->SetFloat(v.name, v.f); break;
      case AnimatorControllerParameterType::Int: animator->SetInteger(v.name, v.i); break;
      case AnimatorControllerParameterType::Bool: animator->SetBool(v.name, v.b); break;
      case AnimatorControllerParameterType::Trigger: break;
    }
  }
}

void ResumeAnimator::RestoreAnimator(GameObject* target) {
  if (!target) return;
  for (ResumeAnimator* r : target->GetComponentsInChildren<ResumeAnimator>(true)) r->Save();
}

}  // namespace wobu

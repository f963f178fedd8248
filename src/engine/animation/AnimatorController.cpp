/*
 * Builds the graph of parameters, layers, states and transitions that an animator plays, and turns
 * the names in it into indices. The Add functions append an entry and return a reference for the
 * caller to fill in, while links between entries stay plain names. Prepare then resolves those
 * names and decides for each transition whether it is usable. It has to run after the last change
 * to the graph, and running it again works everything out afresh. Problems it finds go through
 * WarnOnce, whose set of seen keys lasts as long as the controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimationModule.h"
#include "engine/base/Log.h"

namespace wobu {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                                std::string parameter) {
  // The -1 means unresolved: the name is looked up in Prepare, so a condition may name a parameter
  // that is added later.
  conditions.push_back({mode, std::move(parameter), threshold, -1});
  return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  transitions.emplace_back();
  transitions.back().destinationState = std::move(destination);
  // The deque keeps this reference valid while more transitions are appended.
  return transitions.back();
}

// The state's own speed is left out: at speed 2 the result is the same as at speed 1.
float AnimatorState::length() const {
  if (!motion) return 1.0f;
  return motion->length();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> motion) {
  states.emplace_back();
  AnimatorState& s = states.back();
  // The hash has to be taken before the next line moves the name away.
  s.nameHash = Animator::StringToHash(stateName);
  s.name = std::move(stateName);
  s.motion = std::move(motion);
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.emplace_back();
  anyStateTransitions.back().destinationState = std::move(destination);
  return anyStateTransitions.back();
}

int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string parameterName,
                                                              AnimatorControllerParameterType type) {
  parameters.push_back({std::move(parameterName), type});
  // Parameters sit in a vector, so this reference holds only until the next AddParameter; set the
  // defaults straight away.
  return parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  layers.emplace_back();
  layers.back().name = std::move(layerName);
  return layers.back();
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  auto it = parameterIndex_.find(parameterName);
  if (it != parameterIndex_.end()) return it->second;
  // Not prepared yet (a controller still being built): look through the list.
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

void AnimatorController::WarnOnce(const std::string& key, const std::string& text) {
  // Only the key decides: a different text under a key already seen is dropped.
  if (warned_.insert(key).second) Log::Warning(text);
}

namespace {

bool ConditionFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return flag;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return !flag;
  }
  // Reached only by a mode value outside the enumerators, which then makes its transition
  // unusable.
  return false;
}

}  // namespace

void AnimatorController::Prepare() {
  const std::string who = "Animator controller " + (name.empty() ? std::string("(unnamed)") : name);
  // Without this, a second Prepare would take every parameter for a duplicate, since emplace never
  // overwrites. For real duplicates the first one keeps the name.
  parameterIndex_.clear();
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (!parameterIndex_.emplace(parameters[i].name, static_cast<int>(i)).second)
      WarnOnce("dup-param:" + parameters[i].name, who + ": parameter " + parameters[i].name + " is declared twice.");
  }
  for (auto& layer : layers) {
    for (auto& s : layer.states) s.nameHash = Animator::StringToHash(s.name);
    // With states Idle and Run, an empty default gives 0, "Run" gives 1, and "Jump" gives -1,
    // which is warned about and replaced by 0. A layer without states stays at -1.
    layer.defaultStateIndex = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                         : layer.FindState(layer.defaultState);
    if (layer.defaultStateIndex < 0 && !layer.states.empty()) {
      WarnOnce("default:" + layer.name, who + ": layer " + layer.name + " has no state " + layer.defaultState + ".");
      layer.defaultStateIndex = 0;
    }
    // The destination sets `usable` first and later checks can only clear it, so one failed check
    // is enough. The loop still visits the remaining conditions, so their problems are reported
    // too.
    auto prepare = [&](AnimatorStateTransition& t, const std::string& from) {
      t.destinationIndex = layer.FindState(t.destinationState);
      t.usable = t.destinationIndex >= 0;
      if (!t.usable)
        WarnOnce("dest:" + layer.name + ":" + from + ":" + t.destinationState,
                 who + ": transition from " + from + " leads to no state " + t.destinationState + ".");
      for (auto& c : t.conditions) {
        c.parameterIndex = FindParameter(c.parameter);
        if (c.parameterIndex < 0) {
          WarnOnce("cond:" + c.parameter, who + ": a transition from " + from + " tests a parameter " + c.parameter +
                                              " that does not exist.");
          t.usable = false;
        } else if (!ConditionFits(c.mode, parameters[c.parameterIndex].type)) {
          WarnOnce("mode:" + from + ":" + c.parameter,
                   who + ": a transition from " + from + " tests " + c.parameter + " in a way its type cannot be.");
          t.usable = false;
        }
      }
      if (!t.hasExitTime && t.conditions.empty()) {
        // It would fire every frame; authoring tools refuse it too.
        WarnOnce("never:" + layer.name + ":" + from + ":" + t.destinationState,
                 who + ": the transition from " + from + " to " + t.destinationState +
                     " has neither conditions nor exit time and is ignored.");
        t.usable = false;
      }
    };
    for (auto& t : layer.anyStateTransitions) prepare(t, "Any State");
    for (auto& s : layer.states)
      for (auto& t : s.transitions) prepare(t, s.name);
  }
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& assetPath) {
  return AnimationModule::Instance().LoadController(assetPath);
}

}  // namespace wobu

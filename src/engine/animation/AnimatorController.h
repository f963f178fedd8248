#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace wobu {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode : int32_t {
  If = 1,      // bool or trigger is set
  IfNot = 2,   // bool is clear
  Greater = 3, // int or float above the threshold
  Less = 4,
  Equals = 6,  // int or float equal to the threshold
  NotEqual = 7,
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  int parameterIndex = -1;  // filled by Prepare
};

// A way out of a state (or out of any state). Without exit time it fires as soon as all its
// conditions hold; with exit time it also waits for the state's normalized time to reach
// `exitTime` (once per loop of a looping clip). `duration` is the cross-fade, in seconds unless
// `hasFixedDuration` is false (then a fraction of the source state's length).
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
  bool hasFixedDuration = true;
  float offset = 0.0f;  // normalized time the destination starts at
  // Any-state transitions only: may restart the state already playing.
  bool canTransitionToSelf = false;

  int destinationIndex = -1;  // filled by Prepare
  bool usable = false;        // filled by Prepare: a destination and a reason to fire

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::string tag;
  std::shared_ptr<AnimationClip> motion;  // may be empty: the state holds the pose for a second
  float speed = 1.0f;
  std::deque<AnimatorStateTransition> transitions;
  // Scripts told when animators enter, play and leave the state.
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  AnimatorStateTransition& AddTransition(std::string destination);
  // Seconds one pass of the state takes at speed 1.
  float length() const;
  bool loops() const { return motion && motion->loop; }
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::string defaultState;  // the first state when empty
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> motion = nullptr);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  int FindState(std::string_view stateName) const;
  int defaultStateIndex = -1;  // filled by Prepare
};

// Parameters and layers of states joined by transitions: what an Animator plays. Loaded from
// JSON assets (cached, see Load) or built in code; shared by every animator that uses it.
// Build it completely, then hand it to animators (SetController prepares it).
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorControllerParameter& AddParameter(std::string parameterName, AnimatorControllerParameterType type);
  AnimatorControllerLayer& AddLayer(std::string layerName);
  int FindParameter(std::string_view parameterName) const;

  // Resolves names to indices and checks the graph; problems are logged once per controller.
  void Prepare();

  // Writes `text` as a warning the first time `key` is seen for this controller.
  void WarnOnce(const std::string& key, const std::string& text);

  // A controller asset ("Animations/Girl/Rig.json") through the engine's cache; empty (logged
  // once) when the file is missing or broken.
  static std::shared_ptr<AnimatorController> Load(const std::string& assetPath);

 private:
  std::map<std::string, int, std::less<>> parameterIndex_;
  std::set<std::string> warned_;
};

}  // namespace wobu

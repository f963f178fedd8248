#pragma once
#include "engine/animation/AnimatorStateInfo.h"

namespace wobu {

class Animator;

// A script attached to a state of an animator controller (AnimatorState::behaviours), told when
// an animator enters the state, after each of its evaluations while the state plays (update, then
// move and IK, the passes where root motion and poses are settled), and when it leaves. A state
// counts as entered when a transition or Play starts it (the destination of a cross-fade at its
// start) and as left when another state takes its place. Shared by every animator playing the
// controller, so it keeps no per-animator state of its own.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace wobu

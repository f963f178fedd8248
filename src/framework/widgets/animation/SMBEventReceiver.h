#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Animator;

// Hands the animation state it is attached to over to ordinary listeners: each of the five state
// calls raises the event of the same name with the animator, the state and the layer.
//
//   auto receiver = std::make_shared<SMBEventReceiver>();
//   controller->layers[0].states[k].behaviours.push_back(receiver);
//   receiver->onStateExit.AddListener([](Animator*, AnimatorStateInfo, int) { ... });
class SMBEventReceiver : public StateMachineBehaviour {
 public:
  UIEvent<Animator*, AnimatorStateInfo, int> onStateEnter;
  UIEvent<Animator*, AnimatorStateInfo, int> onStateExit;
  UIEvent<Animator*, AnimatorStateInfo, int> onStateUpdate;
  UIEvent<Animator*, AnimatorStateInfo, int> onStateMove;
  UIEvent<Animator*, AnimatorStateInfo, int> onStateIK;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    onStateEnter.Invoke(&animator, state, layer);
  }
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    onStateExit.Invoke(&animator, state, layer);
  }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    onStateUpdate.Invoke(&animator, state, layer);
  }
  void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    onStateMove.Invoke(&animator, state, layer);
  }
  void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int layer) override {
    onStateIK.Invoke(&animator, state, layer);
  }
};

}  // namespace wobu

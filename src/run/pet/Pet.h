#pragma once
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {


// The animated pet that follows the girl: it hops with her, shares the fever look, shows its
// skill's one-shot effect and its rocket effect. Its rig carries the animator.
class Pet : public Behaviour, public AnimationEventListener {
 public:
  enum class State : int32_t { Default = 0, WaitFall = 1, Falling = 2 };

  Pet();

  std::vector<Ref<GameObject>> onceEffect;
  std::vector<Ref<GameObject>> rocketEffect;
  float fallSpeed = 0.8f;
  Ref<Animator> animator;
  State petState = State::Default;

  void Awake() override;
  void Update() override;

  void Begin();
  void Jump();
  void Landing();
  void SetFever(bool fever);
  void ShowOnceEffect();
  void BeginRoket();
  void EndRoket();
  void Fall();
  // Raised by the fall animation.
  void OnBeginFall();
};

}  // namespace wobu

#pragma once
#include "engine/object/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "run/blocks/FlyingObject.h"
#include "run/blocks/LandingType.h"

namespace wobu {

// One piece of the tower. It slides from the edge towards the axis (x = 0) and stops there;
// the girl lands on it on the way or once it stands. Its landing board is a decoration that
// travels with it and is hidden when it stops or is first landed on.
class Wobu : public FlyingObject {
 public:
  // The child that carries the landing board and its animator.
  static inline const std::string BoardName = "Board";
  // Speed of a block thrown back by the shield.
  static constexpr float ReflectSpeed = 10.0f;
  // After a Just landing the block's animator may be switched off this much later.
  static constexpr float DisableableAnimatorDelay = 10.0f;

  Ref<Animator> boardAnimator;
  Ref<GameObject> collider;
  Vector3 m_rightPosition;
  bool isAlreadyLanded = false;
  bool isDisableableAnimator = false;
  Action stopCenterCallback = ActionExtensions::EmptyAction();
  Vector3 velocity;
  // Thrown back by the shield: it flies off and is removed past the edge.
  bool isReflected = false;

  void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                  Action stopCenterCallback, Vector3 rightPosition) override;
  void Stop() override;
  virtual void Landing(LandingType landingType, bool isDefaultWobu);

  // Reached the axis: snapped onto it, stopped, and the stop callback told.
  void StopCenter();
  // The block that struck the girl.
  void Hit();
  // The gleam of the bonus cascade.
  void Bonus();
  void ChangeAvatar();
  // Back to its home in the tower, frozen (gravity mode).
  void Homing();
  // A block shown as decoration: no animation, no motion, no board.
  void HideBoard();
  void DestroyBoard();
  // The shield's rebound: thrown away from the axis, out of reach.
  void Reflect();
  void DisableCollider();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void HideBoardOnce();
  SequenceHandle disableableSequence_;
};

}  // namespace wobu

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ActionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sequence/Sequence.h"
#include "run/blocks/LandingType.h"

namespace wobu {

class AnimationEventReceiver;
class Pet;
class PetPivot;
class Rigidbody2D;
class Transform;
struct AvatarData;

// The character the player controls. A tap makes her jump straight up; she falls back under
// physics and lands on the block that slid beneath her, on the same block again, on the table,
// or is struck from the side. She decides none of what that means: she reports it through the
// five callbacks the run controller hands her in Begin. She also plays the avatar's animations,
// the fever look, the rocket and shield, and carries the pet.
//
// Her body: gravity scale 1.7 (16.7 units/s² of pull), x and rotation frozen, a frictionless
// box 0.6 x 1.4 standing on her origin (her feet), as a block stands on its own: standing on the
// tower her height is the home height of the level in front of her. A jump of power 9.4 peaks 2.65 units
// up, clear over one 2-unit level; she stays above the next level's top for 0.56 s, lands on it
// 0.84 s after the tap, and her head clears the obstacles that fly two levels up only while she
// stays down. The power was lowered from 10 when the game was balanced for people (scripts/balance):
// at 10 the window was so wide that a casual player's runs went on for minutes.
class Girl : public Behaviour {
 public:
  static constexpr float kGravityScale = 1.7f;
  static constexpr float kJumpPower = 9.4f;
  static constexpr float kColliderWidth = 0.6f;
  static constexpr float kColliderHeight = 1.4f;
  // A contact from above this far below the newest block's home is a blow from below.
  static constexpr float kBelowNewestTolerance = 2.8f;
  static constexpr float kLongWaitSeconds = 15.0f;
  // If a rig's hit clip never raises its decision event, the miss is decided this much later.
  static constexpr float kHitDecisionFallbackSeconds = 2.5f;

  Template landingCenterEffectTemplate;
  Template landingEffectTemplate;
  Template hitEffectTemplate;
  Template rocketEndEffectTemplate;
  Template shieldBreakEffectTemplate;

  float defaultJumpPower = kJumpPower;
  Ref<Rigidbody2D> _rigidbody;
  Ref<Transform> avatarPivot;
  std::vector<Ref<GameObject>> feverEffectArray;
  Ref<GameObject> rocketEffect;
  Ref<GameObject> shieldEffect;
  Ref<GameObject> flashEffect;
  Ref<ParticleSystem> angelJumpEffect;
  Ref<PetPivot> petPivot;
  Ref<Transform> girlSidePetPivot;
  Ref<Animator> animator;

  Action groundLandingCallback = ActionExtensions::EmptyAction();
  Action succeededCallback = ActionExtensions::EmptyAction();
  Action failedCallback = ActionExtensions::EmptyAction();
  Action continueCallback = ActionExtensions::EmptyAction();
  Action shieldCallback = ActionExtensions::EmptyAction();

  bool isBegin = false;
  bool isJumping = false;
  bool isFever = false;
  int jumpType = 2;
  bool isContinue = false;
  float jumpPower = kJumpPower;
  SequenceHandle longWaitSequence;
  bool isAngel = false;
  bool isMission = false;
  Ref<Pet> pet;
  int64_t lastCollisionHashCode = 0;
  int64_t frameCount = -1;

  bool IsJumping() const { return isJumping; }
  bool IsShieldActive() const;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  void Begin(Action groundLandingCallback, Action succeededCallback, Action failedCallback, Action continueCallback,
             Action shieldCallback);
  void Jump();
  void Landing(LandingType landingType, bool isAlreadyLanded);
  void BeginFever();
  void EndFever();
  void Continue();
  void ShieldGo();
  void StandbyRocket();
  void RocketContinue(float jumpHeight, float jumpTime);

  void ChangeAvatar();
  void ChangeAvatar(const AvatarData& row);
  void ChangePet(const AvatarData& row);
  void MissionChangeAvatar();
  void OnlyChangeAvatar();

  void ShowSkillEffectOnce();
  void BeginRoketEffect();
  void EndRoketEffect();

  void SetMission() { isMission = true; }
  void ChangeJumpPower(float power) { jumpPower = power; }
  void Goal();

  // The collision rules on one contact: `otherObject` is the touched collider's object, `normal`
  // points from it toward her, `verticalSpeed` is hers as they met.
  void HandleContact(GameObject* otherObject, Vector2 point, Vector2 normal, float verticalSpeed);
  // A blow (from a block or an obstacle at `otherX`); the shield takes it when one is up.
  void HitWobu(Vector2 point, float otherX);

 private:
  GameObject* PlaceRig(const AvatarData& row);
  void LongWait();
  void PlaceEffect(const Template& effect, Vector3 position);
  void InvokeContinueOnce();
  Sequence HitDecisionFallback(Ref<Girl> self, int hitNumber);
  Ref<AnimationEventReceiver> receiver_;
  int hitNumber_ = 0;
  int decidedHitNumber_ = 0;
  SequenceHandle rocketSequence_;
};

}  // namespace wobu

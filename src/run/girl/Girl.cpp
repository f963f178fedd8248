/*
 * Turns taps, contacts, fever and rocket calls into velocity on one body, parameters on the
 * current rig's animator, and calls to the callbacks stored by Begin. Jump sets isJumping; the
 * next contact goes through OnCollisionEnter2D to HandleContact, which reports a landing or hands
 * a blow to HitWobu. An unshielded blow switches physics off and waits for the rig's decision
 * event or a timer, whichever comes first, to reach continueCallback. Physics comes back with
 * Continue or at the end of a rocket climb. PlaceRig replaces animator and receiver_, so triggers
 * meant for a new rig have to follow it.
 */
#include "run/girl/Girl.h"

#include <cmath>

#include "collection/AvatarDataAssets.h"
#include "core/BehaviourExtensions.h"
#include "core/TransformExtensions.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "run/blocks/FailObject.h"
#include "run/controller/RunSound.h"
#include "run/girl/AnimationEventReceiver.h"
#include "run/girl/JumpType.h"
#include "framework/widgets/particles/ParticleEventReceiver.h"
#include "run/girl/PlainGirlRig.h"
#include "run/pet/Pet.h"
#include "run/pet/PetPivot.h"
#include "run/spawner/WobuManager.h"

namespace wobu {

void Girl::Awake() {
  // The starting value decides which side the first fever jump takes: Jump turns FeverLeft (2)
  // into FeverRight (3) and anything else into FeverLeft.
  jumpType = Random::Shared().Range(2, 4);
  if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Rigidbody2D>();
  jumpPower = defaultJumpPower;
}

// The effect object's active flag is the shield's state: ShieldGo raises it and HitWobu spends it
// by hiding the object.
bool Girl::IsShieldActive() const { return shieldEffect && shieldEffect->activeSelf(); }

// ---- Avatar and pet ----------------------------------------------------------------------------

GameObject* Girl::PlaceRig(const AvatarData& row) {
  TransformExtensions::DestroyAllChildrens(avatarPivot.Get());
  Template rig = AvatarDataAssets::GetRig(row);
  if (!rig.valid()) {
    Log::Warning("No rig for the avatar \"" + row.assetName + "\"; the plain girl stands in.");
    rig = PlainGirlRig::GetTemplate();
  }
  GameObject* go = rig.Instantiate(avatarPivot.Get());
  go->transform()->SetLocalPosition({0, 0, 0});
  if (auto* group = go->GetComponent<SortingGroup>()) group->SetSortingLayerName(PlainGirlRig::SortingLayerName);
  animator = go->GetComponentInChildren<Animator>(true);
  // The hit clip's decision event reaches a receiver beside the animator.
  GameObject* host = animator ? animator->gameObject() : go;
  receiver_ = host->GetComponent<AnimationEventReceiver>();
  if (!receiver_) receiver_ = host->AddComponent<AnimationEventReceiver>();
  return go;
}

// An unknown saved avatar falls back to the default one; if that has no row either, the present
// rig stays. The pet is looked up on its own, so a failed avatar lookup does not hold it back.
void Girl::ChangeAvatar() {
  GameData& data = GameDataManager::GameData();
  if (auto row = AvatarDataAssets::Find(data.avatarId)) {
    ChangeAvatar(*row);
  } else if (auto fallback = AvatarDataAssets::Find(AvatarData::DefaultAvatarId)) {
    ChangeAvatar(*fallback);
  }
  if (auto petRow = AvatarDataAssets::Find(data.petId)) ChangePet(*petRow);
}

void Girl::ChangeAvatar(const AvatarData& row) {
  PlaceRig(row);
  if (animator) animator->SetTrigger("ChangeAvatar");
  isAngel = row.IsAngel();
  // LongWait overwrites the handle, so the running timer is stopped first; otherwise two would go
  // on re-arming side by side.
  longWaitSequence.Stop();
  LongWait();
}

void Girl::MissionChangeAvatar() {
  GameData& data = GameDataManager::GameData();
  if (auto row = AvatarDataAssets::Find(data.avatarId)) ChangeAvatar(*row);
}

// Swaps the rig alone: no trigger is sent, and isAngel, the long-wait timer and the pet stay as
// they were.
void Girl::OnlyChangeAvatar() {
  if (auto row = AvatarDataAssets::Find(GameDataManager::GameData().avatarId)) PlaceRig(*row);
}

// The default pet id means no pet: the old one is removed, none is made, and petPivot is
// initialized with null.
void Girl::ChangePet(const AvatarData& row) {
  Transform* carrier = petPivot ? petPivot->transform() : nullptr;
  TransformExtensions::DestroyAllChildrens(carrier);
  pet = nullptr;
  if (row.id != AvatarData::DefaultPetId && carrier) {
    Template t = AvatarDataAssets::GetPetTemplate(row);
    if (!t.valid()) {
      Log::Warning("No pet template for \"" + row.assetName + "\"; the plain pet stands in.");
      t = PlainGirlRig::GetPetTemplate();
    }
    GameObject* go = t.Instantiate(carrier);
    go->transform()->SetLocalPosition({0, 0, 0});
    Pet* p = go->GetComponent<Pet>();
    if (!p) p = go->AddComponent<Pet>();
    pet = p;
  }
  if (petPivot) petPivot->Initialize(this, pet.Get());
}

// A one-shot timer that arms itself again, so the trigger comes after 15, 30, 45 seconds and so on
// until Begin stops it. Each round stores its new handle, which keeps Stop aimed at the live
// timer.
void Girl::LongWait() {
  Ref<Girl> self = this;
  longWaitSequence = BehaviourExtensions::CallWaitForSeconds(this, kLongWaitSeconds, [self] {
    if (!self) return;
    if (self->animator) self->animator->SetTrigger("LongWait");
    self->LongWait();
  });
}

// ---- The run -----------------------------------------------------------------------------------

void Girl::Begin(Action ground, Action succeeded, Action failed, Action cont, Action shield) {
  // Missing callbacks become empty actions, so the places that call them need no null test.
  groundLandingCallback = ground ? std::move(ground) : ActionExtensions::EmptyAction();
  succeededCallback = succeeded ? std::move(succeeded) : ActionExtensions::EmptyAction();
  failedCallback = failed ? std::move(failed) : ActionExtensions::EmptyAction();
  continueCallback = cont ? std::move(cont) : ActionExtensions::EmptyAction();
  shieldCallback = shield ? std::move(shield) : ActionExtensions::EmptyAction();
  // Undoes an earlier ChangeJumpPower, so a special power has to be set after Begin.
  jumpPower = defaultJumpPower;
  if (animator) animator->SetTrigger("Begin");
  if (pet) pet->Begin();
  isBegin = true;
  longWaitSequence.Stop();
}

void Girl::Jump() {
  if (isJumping) return;
  // Velocity is set, not added, so the jump's height does not depend on her speed before it.
  if (_rigidbody) _rigidbody->SetVelocity({0.0f, jumpPower});
  if (isFever) {
    // Fever jumps alternate 2, 3, 2, 3. The number is sent before the Jump trigger so that the
    // transition it starts sees the new side.
    jumpType = jumpType == static_cast<int>(JumpType::FeverLeft) ? static_cast<int>(JumpType::FeverRight)
                                                                 : static_cast<int>(JumpType::FeverLeft);
    if (animator) animator->SetInteger("JumpType", jumpType);
  }
  if (animator) animator->SetTrigger("Jump");
  isJumping = true;
  if (isAngel && angelJumpEffect) {
    GameObject* effect = angelJumpEffect->gameObject();
    // The whole effect object, so its drawn parts replay with the particles.
    while (effect->parent() && effect->parent() != gameObject()) effect = effect->parent();
    // An effect still showing from the last jump is cleared and switched off first, since
    // switching on an active object would not restart it.
    if (effect->activeSelf()) {
      angelJumpEffect->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
      effect->SetActive(false);
    }
    effect->SetActive(true);
  }
  RunSound::PlaySE(RunSound::Jump, 2);
  if (pet && petPivot) petPivot->Jump(isFever);
}

void Girl::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.contactCount == 0 || !collision.gameObject) return;
  const ContactPoint2D& contact = collision.GetContact(0);
  // Her speed as they met: the other's minus the relative one (reports come after the step).
  const float otherVy = collision.rigidbody ? collision.rigidbody->velocity().y : 0.0f;
  // With a still block and a relative y of 5 this gives 0 - 5 = -5, a fall. An object without a
  // rigidbody counts as still.
  HandleContact(collision.gameObject, contact.point, contact.normal, otherVy - collision.relativeVelocity.y);
}

// The order of the tests matters: the first contact after Continue, then the ground, then
// obstacles, and blocks last. For a block, success needs a jump in progress, a downward speed, a
// mostly vertical normal and enough height.
void Girl::HandleContact(GameObject* other, Vector2 point, Vector2 normal, float verticalSpeed) {
  if (!other) return;
  const int64_t id = other->GetInstanceID();
  if (isContinue) {
    // Whatever she touches first after Continue counts as a landing, with no success reported. Its
    // id is kept so that resting on it afterwards is not taken for a blow by the id test below.
    isContinue = false;
    Landing(LandingType::Center, true);
    isJumping = false;
    lastCollisionHashCode = id;
    return;
  }
  if (other->name().find("Ground") != std::string::npos) {
    if (!isBegin) return;
    isJumping = false;
    if (animator) {
      animator->SetInteger("LandingType", static_cast<int>(LandingType::Center));
      animator->SetTrigger("Landing");
    }
    groundLandingCallback();
    return;
  }
  const float otherX = other->transform()->position().x;
  if (FailObject* fail = other->GetComponentInParent<FailObject>()) {
    fail->ImmediateStop();
    HitWobu(point, otherX);
    return;
  }
  const float height = transform()->position().y;
  // With the newest block at 10, a height of 8 passes (10.8) and a height of 7 fails (9.8).
  const bool notTooLow = height + kBelowNewestTolerance >= WobuManager::heightPositionY;
  // The sideways share of a unit normal: 0 is a flat top, 1 an upright side, and 0.5 a normal
  // tilted 30 degrees from the vertical.
  const float nx = std::fabs(normal.x);
  if (isJumping && verticalSpeed < 0.0f && nx < 0.5f) {
    if (notTooLow) {
      // The callback runs while isJumping is still true, so a Jump called from inside it does
      // nothing.
      succeededCallback();
      lastCollisionHashCode = id;
      isJumping = false;
    } else {
      HitWobu(point, otherX);
    }
  } else if (nx > 0.5f) {
    HitWobu(point, otherX);
  } else if (id != lastCollisionHashCode) {
    // A block other than the last one landed on, met without falling onto it from a jump, is a
    // blow even when the normal is nearly vertical.
    HitWobu(point, otherX);
  } else if (nx < 0.5f) {
    // Repeated contact with the block she already stands on is ordinary and is ignored while she
    // is high enough.
    if (notTooLow) return;
    Log::Error("A contact from above " + std::to_string(height) + " is below the newest block at " +
               std::to_string(WobuManager::heightPositionY) + ".");
    HitWobu(point, otherX);
  } else {
    // Left for a normal with nx of exactly 0.5 on the last block, which both strict comparisons
    // pass over.
    HitWobu(point, otherX);
  }
}

// A shield takes one blow and returns early, so the body stays simulated, isJumping is kept and
// failedCallback is not called.
void Girl::HitWobu(Vector2 point, float otherX) {
  if (IsShieldActive()) {
    RunSound::PlaySE(RunSound::ShieldBreak);
    shieldEffect->SetActive(false);
    PlaceEffect(shieldBreakEffectTemplate, transform()->position());
    if (flashEffect) {
      flashEffect->SetActive(false);
      flashEffect->SetActive(true);
    }
    shieldCallback();
    return;
  }
  // A blow from something at x 1.5 while she is at 0 plays HitRight; equal positions play HitLeft.
  if (animator) animator->SetTrigger(transform()->position().x < otherX ? "HitRight" : "HitLeft");
  RunSound::PlaySE(RunSound::Hit);
  RunSound::Vibrate(VibrationType::OnceStrong);
  failedCallback();
  const int hit = ++hitNumber_;
  if (receiver_) {
    Ref<Girl> self = this;
    // Listeners are not taken off here, so after a second blow on the same rig one event can call
    // InvokeContinueOnce twice; its frame check lets a single call through.
    receiver_->onEvent1.AddListener([self] {
      if (self) self->InvokeContinueOnce();
    });
  }
  StartSequence(HitDecisionFallback(this, hit));
  // Ends contacts until the body is simulated again. It comes after failedCallback, so switching
  // the body on from inside that callback would be undone here.
  if (_rigidbody) _rigidbody->SetSimulated(false);
  isJumping = false;
  PlaceEffect(hitEffectTemplate, Vector3{point.x, point.y, 0.0f});
}

// Passes one call per frame, not one per blow. The blow is marked as decided before the callback
// runs, so its fallback timer ends without calling again.
void Girl::InvokeContinueOnce() {
  const int64_t frame = Time::frameCount();
  if (frameCount == frame) return;
  frameCount = frame;
  decidedHitNumber_ = hitNumber_;
  continueCallback();
}

// The blow's number ties the timer to that blow. If blow 1 was decided and blow 2 was not, timer 1
// finds 1 >= 1 and stops, while timer 2 finds 1 < 2 and decides. Self is tested after the wait
// because she may be gone by then.
Sequence Girl::HitDecisionFallback(Ref<Girl> self, int hitNumber) {
  co_await WaitSeconds(kHitDecisionFallbackSeconds);
  if (!self || self->decidedHitNumber_ >= hitNumber) co_return;
  Log::Warning("The rig's hit clip raised no decision event; the miss is decided without it.");
  self->InvokeContinueOnce();
}

void Girl::Landing(LandingType landingType, bool isAlreadyLanded) {
  if (animator) {
    animator->SetInteger("LandingType", static_cast<int>(landingType));
    animator->SetTrigger("Landing");
  }
  if (!isAlreadyLanded) {
    // In a mission a Just landing gets the ordinary effect and sound.
    const bool centre = landingType == LandingType::Just && !isMission;
    PlaceEffect(centre ? landingCenterEffectTemplate : landingEffectTemplate, transform()->position());
    RunSound::PlaySE(centre ? RunSound::JustLanding : RunSound::Landing, 2);
  }
}

void Girl::PlaceEffect(const Template& effect, Vector3 position) {
  if (!effect.valid()) return;
  // The effect becomes her sibling, not her child, so it stays where it was placed when she moves
  // on.
  Transform* parent = transform()->parent();
  GameObject* go = effect.Instantiate(position, Quaternion::identity(), parent);
  Ref<GameObject> target = go;
  // The drawn effects come without the receiver; their particles live as long as they play.
  auto* r = go->GetComponent<ParticleEventReceiver>();
  if (!r && ParticleEventReceiver::LongestLifetime(*go) > 0.0f) r = go->AddComponent<ParticleEventReceiver>();
  if (r) {
    r->onEnd.AddListener([target] {
      if (target) Destroy(target.Get());
    });
  } else {
    // With a longest lifetime of 0 there are no particles to time by, so the effect is removed
    // after one second.
    BehaviourExtensions::CallWaitForSeconds(this, 1.0f, [target] {
      if (target) Destroy(target.Get());
    });
  }
}

void Girl::BeginFever() {
  isFever = true;
  RunSound::PlaySE(RunSound::Fever);
  RunSound::PlayMusic(RunSound::FeverMusic);
  if (animator) animator->SetBool("IsFever", true);
  if (pet) pet->SetFever(true);
  for (auto& go : feverEffectArray)
    if (go) go->SetActive(true);
}

void Girl::EndFever() {
  isFever = false;
  RunSound::PlayMusic(RunSound::MainMusic);
  if (animator) {
    animator->SetBool("IsFever", false);
    // Jump sends JumpType only during fever, so without this reset later ordinary jumps would keep
    // the fever value.
    animator->SetInteger("JumpType", static_cast<int>(JumpType::Normal));
  }
  if (pet) pet->SetFever(false);
  for (auto& go : feverEffectArray)
    if (go) go->SetActive(false);
}

void Girl::Continue() {
  transform()->SetPosition({0.0f, WobuManager::heightPositionY, 0.0f});
  // The next contact will count as a landing, and isJumping blocks taps until it comes.
  isContinue = true;
  isJumping = true;
  if (animator) animator->SetTrigger("Continue");
  if (_rigidbody) {
    _rigidbody->SetSimulated(true);
    _rigidbody->SetVelocity({0.0f, 0.0f});
  }
}

void Girl::ShieldGo() {
  RunSound::PlaySE(RunSound::Shield);
  if (shieldEffect) shieldEffect->SetActive(true);
}

void Girl::StandbyRocket() {
  if (animator) animator->SetTrigger("StandbyRocket");
  RunSound::PlaySE(RunSound::Rocket);
  if (!pet) return;
  Ref<Girl> self = this;
  BehaviourExtensions::CallWaitForOneFrame(this, [self] {
    if (!self || !self->pet || !self->avatarPivot) return;
    // The seat is looked up by name inside the current rig. A rig without one leaves the pet where
    // it is, and BeginRocket still runs.
    Transform* seat = nullptr;
    TransformExtensions::FindAllChildrensByName(self->avatarPivot.Get(), "PetPivot",
                                                [&seat](Transform* t) { seat = t; });
    if (seat) {
      self->pet->transform()->SetParent(seat, false);
      self->pet->transform()->SetLocalPosition({0, 0, 0});
    }
    if (self->petPivot) self->petPivot->BeginRocket();
  });
}

void Girl::RocketContinue(float jumpHeight, float jumpTime) {
  Vector3 from = transform()->position();
  from.x = 0.0f;
  transform()->SetPosition(from);
  if (animator) animator->SetBool("IsRocket", true);
  if (rocketEffect) rocketEffect->SetActive(true);
  // The climb is a tween; gravity would fight it.
  if (_rigidbody) _rigidbody->SetSimulated(false);
  const Vector3 to = from + Vector3{0.0f, jumpHeight, 0.0f};
  Ref<Girl> self = this;
  // An earlier climb still running would also set the position, so it ends first.
  rocketSequence_.Stop();
  rocketSequence_ = BehaviourExtensions::CallLerp(
      this, jumpTime,
      [self, from, to](float t) {
        if (self) self->transform()->SetPosition(Vector3::Lerp(from, to, t));
      },
      [self] {
        if (!self) return;
        Girl& g = *self;
        if (g._rigidbody) {
          g._rigidbody->SetSimulated(true);
          // Half the jump power carries her off the top: at 9.4 that is 4.7 units/s, about 0.66
          // units more under the pull of 16.7.
          g._rigidbody->SetVelocity({0.0f, g.jumpPower * 0.5f});
        }
        g.jumpType = static_cast<int>(JumpType::Normal);
        // She is in the air again, so taps wait and the next block she falls onto can count as a
        // success.
        g.isJumping = true;
        if (g.animator) {
          // A Landing trigger left pending from before would otherwise start the landing clip in
          // mid-air.
          g.animator->ResetTrigger("Landing");
          g.animator->SetBool("IsRocket", false);
        }
        if (g.rocketEffect) g.rocketEffect->SetActive(false);
        g.PlaceEffect(g.rocketEndEffectTemplate, g.transform()->position());
        if (g.pet && g.petPivot) {
          // Undoes the seating from StandbyRocket: the pet returns to petPivot, which is moved to
          // her side before EndRocket.
          g.pet->transform()->SetParent(g.petPivot->transform(), false);
          g.pet->transform()->SetLocalPosition({0, 0, 0});
          if (g.girlSidePetPivot) g.petPivot->transform()->SetPosition(g.girlSidePetPivot->position());
          g.petPivot->EndRocket();
        }
      });
}

void Girl::ShowSkillEffectOnce() {
  if (pet) pet->ShowOnceEffect();
}
void Girl::BeginRoketEffect() {
  if (pet) pet->BeginRoket();
}
void Girl::EndRoketEffect() {
  if (pet) pet->EndRoket();
}

void Girl::Goal() {
  if (animator) animator->SetTrigger("Goal");
}

}  // namespace wobu

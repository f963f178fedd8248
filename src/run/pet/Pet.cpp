/*
 * Passes the run's moments on to the pet's animator, switches its effect objects and sinks the pet
 * at the end. Fall() only fires the trigger and waits in WaitFall; the "OnBeginFall" animation
 * event then sets Falling, and from then on Update() lowers the pet.
 */
#include "run/pet/Pet.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

void SetAllActive(const std::vector<Ref<GameObject>>& list, bool active) {
  for (const auto& go : list)
    if (go) go->SetActive(active);
}

}  // namespace

// Without this handler the state would stay at WaitFall and Update() would not move the pet.
Pet::Pet() { RegisterAnimationEvent("OnBeginFall", [this] { OnBeginFall(); }); }

void Pet::Awake() {
  if (!animator) animator = gameObject()->GetComponentInChildren<Animator>(true);
  // A drawn pet brings its effect objects by name.
  if (onceEffect.empty())
    if (Transform* t = transform()->Find("OnceEffect")) onceEffect.push_back(t->gameObject());
  if (rocketEffect.empty())
    if (Transform* t = transform()->Find("RocketEffect")) rocketEffect.push_back(t->gameObject());
}

void Pet::Update() {
  if (petState != State::Falling) return;
  Vector3 p = transform()->localPosition();
  // Units per second: at 0.8 a frame of 0.05 s lowers it by 0.04.
  p.y -= fallSpeed * Time::deltaTime();
  transform()->SetLocalPosition(p);
}

void Pet::Begin() {
  if (animator) animator->SetTrigger("Begin");
}
void Pet::Jump() {
  if (animator) animator->SetBool("IsJumping", true);
}
void Pet::Landing() {
  if (animator) animator->SetBool("IsJumping", false);
}
void Pet::SetFever(bool fever) {
  if (animator) animator->SetBool("IsFever", fever);
}
void Pet::ShowOnceEffect() { SetAllActive(onceEffect, true); }
void Pet::BeginRoket() { SetAllActive(rocketEffect, true); }
void Pet::EndRoket() { SetAllActive(rocketEffect, false); }

void Pet::Fall() {
  // A repeated call must not pull a Falling pet back to WaitFall.
  if (petState != State::Default) return;
  petState = State::WaitFall;
  if (animator) animator->SetTrigger("Fall");
}

void Pet::OnBeginFall() { petState = State::Falling; }

}  // namespace wobu

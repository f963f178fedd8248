/*
 * Drives a tower block from spawn to rest. Initialize picks direction and velocity, FixedUpdate
 * keeps that velocity up until the axis is reached, and StopCenter, Landing and Hit all end the
 * slide through the virtual Stop. Reflect leaves isMoving set and reduces FixedUpdate to the edge
 * check. The board is told to hide at most once, because its reference is cleared at that moment.
 */
#include "run/blocks/Wobu.h"

#include <cmath>

#include "core/BehaviourExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {
namespace {
Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
}  // namespace

void Wobu::Awake() {
  FlyingObject::Awake();
  if (!collider) {
    if (Transform* c = transform()->Find(ColliderName)) collider = c->gameObject();
  }
  if (!boardAnimator) {
    if (Transform* b = transform()->Find(BoardName)) boardAnimator = b->gameObject()->GetComponent<Animator>();
  }
}

void Wobu::Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                      Action stopCenter, Vector3 rightPosition) {
  m_rightPosition = rightPosition;
  SetSortingOrder(sortingOrder);
  const float speed = Random::Shared().Range(spawnData.speedMin, spawnData.speedMax);
  Vector2 v;
  // The side the block was placed on decides its direction, so the position must be set before
  // this call. A block at exactly 0 counts as a left-mover.
  if (LocalX() < 0.0f) {
    isMoveRight = true;
    v = {speed * speed_multiple, 0.0f};
    if (animator) animator->SetBool("IsMoveRight", true);
    if (boardAnimator) boardAnimator->SetBool("IsMoveRight", true);
  } else {
    v = {-speed * speed_multiple, 0.0f};
  }
  if (rigidbody) {
    rigidbody->SetVelocity(v);
    velocity = ToVector3(rigidbody->velocity());
    // In the gravity mode the template's freeze on y holds the block up during the slide; the
    // scale takes effect once Stop lifts the constraints.
    rigidbody->SetGravityScale(IsGravityMode() ? 5.0f : 0.0f);
  } else {
    velocity = ToVector3(v);
  }
  Trigger("Spawn");
  wobuType = type;
  // An empty action stands in for a missing one, so StopCenter can call it without a test.
  stopCenterCallback = stopCenter ? std::move(stopCenter) : ActionExtensions::EmptyAction();
}

void Wobu::FixedUpdate() {
  if (!isMoving) return;
  // Written back on each step, so a contact cannot slow the slide for good.
  if (rigidbody) rigidbody->SetVelocity(ToVector2(velocity));
  const float x = LocalX();
  if (isReflected) {
    // A rebounded block keeps its approach direction, so the axis rules below never meet it.
    if (std::fabs(x) >= DestroyDistance) Destroy(gameObject());
    return;
  }
  if (isMoveRight) {
    // Tests for reaching or passing the axis, since a step can overshoot: at speed 6 and 0.02 s
    // per step, x goes from -0.05 to 0.07.
    if (x >= 0.0f) StopCenter();
    else if (x >= DestroyDistance) Destroy(gameObject());
  } else {
    if (x <= 0.0f) StopCenter();
    else if (x <= -DestroyDistance) Destroy(gameObject());
  }
}

void Wobu::StopCenter() {
  SetLocalX(0.0f);
  if (rigidbody) rigidbody->SetVelocity(Vector2::zero());
  // Copied: the callback may end this block's life (a rocket block scores and moves on).
  Action callback = stopCenterCallback;
  // Runs before Stop, so the callback still finds isMoving true, with the block already on the
  // axis.
  callback();
  Stop();
  Trigger("Stop");
  HideBoardOnce();
}

void Wobu::Stop() {
  isMoving = false;
  FlyingObject::Stop();
  const float x = LocalX();
  // Pulls an overshoot back to the axis. A right-mover landed on early, say at x = -0.4, keeps its
  // offset.
  if ((isMoveRight && x >= 0.0f) || (!isMoveRight && x <= 0.0f)) SetLocalX(0.0f);
}

void Wobu::Hit() {
  Stop();
  Trigger("Hit");
}

void Wobu::Landing(LandingType landingType, bool isDefaultWobu) {
  Stop();
  // Set before the trigger, so the value is in place when the landing animation is chosen.
  if (animator) animator->SetInteger("LandingType", static_cast<int>(landingType));
  Trigger("Landing");
  // A repeated landing still stops and animates the block, but skips the steps meant to happen
  // once.
  if (isAlreadyLanded || isDefaultWobu) return;
  isAlreadyLanded = true;
  HideBoardOnce();
  if (landingType == LandingType::Just) {
    disableableSequence_ = BehaviourExtensions::CallWaitForSeconds(this, DisableableAnimatorDelay,
                                                                    [this] { isDisableableAnimator = true; });
  }
}

void Wobu::Bonus() {
  if (animator && animator->enabled()) animator->SetTrigger("Bonus");
}

void Wobu::ChangeAvatar() { Trigger("ChangeAvatar"); }

void Wobu::Homing() {
  transform()->SetPosition(m_rightPosition);
  transform()->SetRotation(Quaternion::identity());
  if (rigidbody) {
    // A block that fell out of sight left the physics; home again, it stands in the tower.
    rigidbody->SetSimulated(true);
    rigidbody->SetVelocity(Vector2::zero());
    rigidbody->SetAngularVelocity(0.0f);
    rigidbody->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  }
}

void Wobu::HideBoard() {
  if (animator) animator->SetEnabled(false);
  isMoving = false;
  DestroyBoard();
}

void Wobu::DestroyBoard() {
  if (Animator* board = boardAnimator.Get()) Destroy(board->gameObject());
  boardAnimator = nullptr;
}

void Wobu::Reflect() {
  Vector2 v = rigidbody ? rigidbody->velocity() : ToVector2(velocity);
  // The sign of x throws the block outward on the side it is on: at x = -1.2 the new speed is -10.
  // The vertical speed is kept.
  v.x = Mathf::Sign(transform()->position().x) * ReflectSpeed;
  if (rigidbody) rigidbody->SetVelocity(v);
  // The stored copy must change too, or the next FixedUpdate would write the approach velocity
  // back.
  velocity = ToVector3(v);
  isReflected = true;
  Trigger("Hit");
  DisableCollider();
}

void Wobu::DisableCollider() {
  if (IsGravityMode()) return;
  if (collider) collider->SetActive(false);
}

void Wobu::HideBoardOnce() {
  Animator* board = boardAnimator.Get();
  if (board && board->gameObject()->activeInHierarchy()) {
    board->SetTrigger("Hide");
    boardAnimator = nullptr;
  }
}

}  // namespace wobu

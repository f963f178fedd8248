#include "run/blocks/FailObject.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {

void FailObject::Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type,
                            float speed_multiple, Action /*stopCenterCallback*/, Vector3 /*rightPosition*/) {
  SetSortingOrder(sortingOrder);
  const float speed = Random::Shared().Range(spawnData.speedMin, spawnData.speedMax);
  isMoveRight = LocalX() < 0.0f;
  const float vx = (isMoveRight ? speed : -speed) * speed_multiple;
  if (rigidbody) rigidbody->SetVelocity({vx, 0.0f});
  // The drawings face left; an obstacle coming from the left turns round.
  if (animator) animator->SetBool("IsMoveRight", isMoveRight);
  wobuType = type;
}

}  // namespace wobu

/*
 * Shared motion rules for objects that cross the play area: component lookup, removal past the
 * edge, and stopping. Awake fills in references that are still empty, the base FixedUpdate acts
 * only while isMoving holds, and Stop clears that flag, so a stopped object is no longer subject
 * to the edge check.
 */
#include "run/blocks/FlyingObject.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "framework/settings/WobuSettings.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

void FlyingObject::Awake() {
  if (!rigidbody) rigidbody = GetComponent<Rigidbody2D>();
  if (!animator) animator = GetComponent<Animator>();
  if (!sortingGroup) sortingGroup = GetComponent<SortingGroup>();
}

void FlyingObject::FixedUpdate() {
  if (!isMoving) return;
  const float x = LocalX();
  // One-sided, following the direction of travel: a right-mover placed at x = -31 survives until
  // it reaches 30, so starting beyond the edge does not remove it.
  if (isMoveRight ? x >= DestroyDistance : x <= -DestroyDistance) Destroy(gameObject());
}

void FlyingObject::Stop() {
  isMoving = false;
  Rigidbody2D* body = rigidbody.Get();
  if (!body) return;
  body->SetVelocity(Vector2::zero());
  if (!IsGravityMode()) {
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    return;
  }
  // Lifts the freeze on y and rotation that the template sets, so the body can drop and tumble.
  body->SetConstraints(RigidbodyConstraints2D::None);
  if (Transform* c = transform()->Find(ColliderName)) {
    int layer = LayerMask::NameToLayer(GravityLayerName);
    // A negative index means the name is unknown; it is then registered on first use.
    if (layer < 0) layer = LayerMask::Register(GravityLayerName);
    if (layer >= 0) c->gameObject()->SetLayer(layer);
  }
  body->SetDrag(static_cast<float>(RemoteSettings::Instance().ReadInt(StaticOnlineParams::GravityDragM)));
}

void FlyingObject::ImmediateStop() {
  Stop();
  Trigger("Stop");
}

void FlyingObject::SetSortingOrder(int order) {
  if (sortingGroup) sortingGroup->SetSortingOrder(order);
}

bool FlyingObject::IsGravityMode() { return WobuSettings::Instance()->gameModel == GameModel::Gravity; }

float FlyingObject::LocalX() const { return transform()->localPosition().x; }

void FlyingObject::SetLocalX(float x) {
  Vector3 p = transform()->localPosition();
  p.x = x;
  transform()->SetLocalPosition(p);
}

void FlyingObject::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}

}  // namespace wobu

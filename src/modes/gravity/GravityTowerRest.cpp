#include "modes/gravity/GravityTowerRest.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/blocks/FlyingObject.h"
#include "run/blocks/Wobu.h"
#include "run/spawner/WobuManager.h"

namespace wobu {

int GravityTowerRest::RegisterLayer() {
  const int resting = LayerMask::Register(RestingLayerName);
  int gravity = LayerMask::NameToLayer(FlyingObject::GravityLayerName);
  if (gravity < 0) gravity = LayerMask::Register(FlyingObject::GravityLayerName);
  if (resting < 0 || gravity < 0) return resting;
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    Physics2D::IgnoreLayerCollision(resting, layer, Physics2D::GetIgnoreLayerCollision(gravity, layer));
  Physics2D::IgnoreLayerCollision(resting, resting, true);
  return resting;
}

namespace {

// The tower's floor: the top of the table's block is where the first landed block stands.
float FloorOf(const WobuManager& wobuManager) {
  if (wobuManager.defaultWobuSource)
    if (Wobu* table = wobuManager.defaultWobuSource()) return table->transform()->position().y;
  return -wobuManager.WobuSize();
}

// Upright on the axis, a level above the block below (whose origin is at `belowY`).
bool StandsOn(const Wobu& block, float belowY, float level) {
  const Vector3 at = block.transform()->position();
  const float rise = at.y - belowY;
  float angle = std::fmod(std::fabs(block.transform()->eulerAngles().z), 360.0f);
  if (angle > 180.0f) angle = 360.0f - angle;
  return std::fabs(at.x) <= 0.25f * level && angle <= 5.0f && rise >= 0.9f * level && rise <= 1.1f * level;
}

}  // namespace

int GravityTowerRest::StandingCount(const WobuManager& wobuManager) {
  const float level = wobuManager.WobuSize();
  float below = FloorOf(wobuManager);
  int standing = 0;
  for (const Ref<Wobu>& ref : wobuManager.landedWobuList) {
    const Wobu* w = ref.Get();
    if (!w || !StandsOn(*w, below, level)) break;
    below = w->transform()->position().y;
    ++standing;
  }
  return standing;
}

void GravityTowerRest::Step(WobuManager& wobuManager, float dt) {
  const std::vector<Ref<Wobu>>& tower = wobuManager.landedWobuList;
  const int landed = static_cast<int>(tower.size());
  if (rested_ > landed) rested_ = 0;  // a new tower
  still_.resize(static_cast<size_t>(landed - rested_), 0.0f);
  const float level = wobuManager.WobuSize();
  float below = FloorOf(wobuManager);
  if (rested_ > 0)
    if (const Wobu* top = tower[static_cast<size_t>(rested_ - 1)].Get()) below = top->transform()->position().y;
  // Every block above the rested ones keeps its calm up to date: standing in the column and
  // hardly moving. The lowest of them come to rest in order while they are deep and have been
  // calm long enough; a block that leans or slides keeps itself and all above it free.
  int newlyRested = 0;
  bool onRest = true;
  for (int i = rested_; i < landed; ++i) {
    float& still = still_[static_cast<size_t>(i - rested_)];
    Wobu* w = tower[static_cast<size_t>(i)].Get();
    Rigidbody2D* body = w ? w->rigidbody.Get() : nullptr;
    if (!body || !body->simulated()) {
      still = 0.0f;
      onRest = false;
      continue;
    }
    const Vector2 v = body->velocity();
    const bool calm = StandsOn(*w, below, level) && std::hypot(v.x, v.y) < kRestSpeed &&
                      std::fabs(body->angularVelocity()) < kRestSpin;
    below = w->transform()->position().y;
    still = calm ? still + dt : 0.0f;
    onRest = onRest && landed - 1 - i >= kFreeDepth && still >= kRestTime;
    if (!onRest) continue;
    Rest(*w, *body);
    ++newlyRested;
  }
  still_.erase(still_.begin(), still_.begin() + newlyRested);
  rested_ += newlyRested;
}

void GravityTowerRest::Rest(Wobu& block, Rigidbody2D& body) {
  if (layer_ < 0) layer_ = RegisterLayer();
  body.SetVelocity(Vector2::zero());
  body.SetAngularVelocity(0.0f);
  body.SetConstraints(RigidbodyConstraints2D::FreezeAll);
  if (GameObject* collider = block.collider.Get(); collider && layer_ >= 0) collider->SetLayer(layer_);
  // Its landing has long played out; the animation pass can forget it (its pose stays).
  if (block.animator) block.animator->SetEnabled(false);
  if (block.boardAnimator) block.boardAnimator->SetEnabled(false);
}

}  // namespace wobu

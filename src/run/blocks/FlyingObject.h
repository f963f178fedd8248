#pragma once
#include <string>
#include <string_view>

#include "core/ActionExtensions.h"
#include "data/tables/SpawnDataParent.h"
#include "data/tables/WobuType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Animator;
class Rigidbody2D;
class SortingGroup;

// Base of everything the spawner sends across the play area: blocks, ghosts and fail objects.
// Its rigid body's velocity moves it; the base rule only removes it once it has flown off the
// edge (|x| >= 30).
class FlyingObject : public Behaviour {
 public:
  // How far from the axis a flying object is removed.
  static constexpr float DestroyDistance = 30.0f;
  // Physics layer of a stopped block in the gravity mode, where stopped blocks pile up.
  static inline const std::string GravityLayerName = "GravityWobu";
  // The child that carries the collision shape.
  static inline const std::string ColliderName = "Collider";

  Ref<Rigidbody2D> rigidbody;
  Ref<Animator> animator;
  Ref<SortingGroup> sortingGroup;
  bool isMoving = true;
  wobu::WobuType wobuType = wobu::WobuType::Default;
  bool isMoveRight = false;

  wobu::WobuType WobuType() const { return wobuType; }
  bool IsMoving() const { return isMoving; }

  // Called once by the spawner right after the copy is placed.
  virtual void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type,
                          float speed_multiple, Action stopCenterCallback, Vector3 rightPosition) = 0;
  // Stands still: frozen where it is, or, in the gravity mode, released to fall under physics.
  virtual void Stop();
  // Stop, then the "Stop" animation.
  void ImmediateStop();
  void SetSortingOrder(int order);

  void Awake() override;
  void FixedUpdate() override;

 protected:
  static bool IsGravityMode();
  float LocalX() const;
  void SetLocalX(float x);
  void Trigger(std::string_view name);
};

}  // namespace wobu

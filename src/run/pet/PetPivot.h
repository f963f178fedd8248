#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Girl;
class Pet;
class Rigidbody2D;

// The pet's carrier beside the girl: a body of its own that hops when she jumps (higher during
// fever) and comes to rest at the height she stands at. It has no collider, so the blocks that
// slide in pass it by; a collision report (for a carrier given a collider) lands it as well.
class PetPivot : public Behaviour {
 public:
  enum class State : int32_t { Default = 0, Jumping = 1, Rocket = 2 };

  float defaultJumpPower = 10.0f;
  float feverJumpPower = 20.0f;
  Ref<Rigidbody2D> _rigidbody;
  Ref<Girl> girl;
  Ref<Pet> pet;
  State state = State::Default;
  // Where it comes to rest: the girl's height when she last stood.
  float floorHeight = 0.0f;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  void Initialize(Girl* girl, Pet* pet);
  void Jump(bool isFever);
  void BeginRocket();
  void EndRocket();

 private:
  void Land();
};

}  // namespace wobu

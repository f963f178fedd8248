#include "run/pet/PetPivot.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/girl/Girl.h"
#include "run/pet/Pet.h"

namespace wobu {

void PetPivot::Awake() {
  if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Rigidbody2D>();
}

void PetPivot::Initialize(Girl* g, Pet* p) {
  girl = g;
  pet = p;
}

void PetPivot::Jump(bool isFever) {
  state = State::Jumping;
  if (_rigidbody) _rigidbody->SetVelocity({0.0f, isFever ? feverJumpPower : defaultJumpPower});
  if (pet) pet->Jump();
}

void PetPivot::Land() {
  state = State::Default;
  if (pet) pet->Landing();
}

void PetPivot::OnCollisionEnter2D(const Collision2D& collision) {
  if (state != State::Jumping || collision.contactCount == 0) return;
  const Vector2 normal = collision.GetContact(0).normal;
  const float vy = _rigidbody ? _rigidbody->velocity().y : 0.0f;
  if (normal.y > 0.5f && vy <= 0.0f) Land();
}

void PetPivot::FixedUpdate() {
  // The carrier has no collider of its own (a body beside the girl would stop the blocks that
  // slide in), so it comes to rest at her feet: the height she stands at, or stood at when she
  // jumped.
  if (!girl || !_rigidbody || state == State::Rocket || !_rigidbody->simulated()) return;
  if (!girl->IsJumping()) floorHeight = girl->transform()->position().y;
  Vector3 p = transform()->position();
  if (p.y > floorHeight || _rigidbody->velocity().y > 0.0f) return;
  p.y = floorHeight;
  transform()->SetPosition(p);
  _rigidbody->SetVelocity({0.0f, 0.0f});
  if (state == State::Jumping) Land();
}

void PetPivot::BeginRocket() {
  state = State::Rocket;
  if (pet) pet->Landing();
}

void PetPivot::EndRocket() {
  state = State::Jumping;
  if (_rigidbody) _rigidbody->SetVelocity({0.0f, defaultJumpPower * 0.5f});
  if (pet) pet->Jump();
}

}  // namespace wobu

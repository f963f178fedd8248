#pragma once
#include <array>

#include "engine/math/Vector2.h"

namespace wobu {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point where two colliders touch, as seen by the receiver of the report.
struct ContactPoint2D {
  Vector2 point;
  // Unit normal pointing from the other collider toward the receiver: a body landing on a
  // floor hears (0, 1), one hit from its right hears (-1, 0).
  Vector2 normal;
  // Distance between the surfaces at this point (negative when they overlap).
  float separation = 0.0f;
  Collider2D* collider = nullptr;       // the other
  Collider2D* otherCollider = nullptr;  // the receiver's own
  Rigidbody2D* rigidbody = nullptr;     // the other's body, null for a collider without one
  Rigidbody2D* otherRigidbody = nullptr;
};

// A report of two colliders meeting (or parting), handed to OnCollisionEnter2D / Exit2D of the
// components on the collider's object and on its body's object, after the physics step. The
// pointers are valid for the duration of the call; keep a Ref to hold one longer.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;      // the other's body, null for a collider without one
  Rigidbody2D* otherRigidbody = nullptr; // the receiver's body
  GameObject* gameObject = nullptr;      // the object of the other collider
  Transform* transform = nullptr;        // its transform
  // The other body's velocity minus the receiver's, as they met (before the step resolved it).
  Vector2 relativeVelocity;
  // Up to two points on enter; none on exit.
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;

  const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index < 0 ? 0 : (index > 1 ? 1 : index))]; }
};

}  // namespace wobu

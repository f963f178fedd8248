#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

class b2Body;
class b2Joint;

namespace wobu {

class Collider2D;
class PhysicsModule;

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

// Flags; combine with |.
enum class RigidbodyConstraints2D : int32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<int32_t>(a) & 7);
}
// True when every flag of `flags` is set in `c`.
constexpr bool HasAll(RigidbodyConstraints2D c, RigidbodyConstraints2D flags) { return (c & flags) == flags; }

enum class RigidbodySleepMode2D : int32_t { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

// A 2D rigid body. Its colliders are those on its object and on children without a nearer body.
// Every field may be set before the object is live (in a builder); the body is made when the
// component is first enabled and follows the object's transform both ways: code that moves the
// transform teleports the body before the next step, and the step writes position and z rotation
// back. Angles are in degrees, angular speeds in degrees per second.
//
// Frozen position axes are held by a joint to the world (so pushes meet an immovable axis) and
// snapped back exactly after each step; a frozen rotation is the library's fixed rotation.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  // Linear and angular damping.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // Derived from the colliders' areas and densities unless set.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool value);

  // Off: the body leaves the world (no contacts, no motion) but keeps its velocity for later.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool value);

  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void WakeUp();
  void Sleep();

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to the point during the next step (through the space between, pushing what
  // it meets), as a kinematic body is meant to be moved.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  // The body's placement (the transform's until the body exists). Setting teleports.
  Vector2 position() const;
  void SetPosition(Vector2 position);
  float rotation() const;
  void SetRotation(float degrees);

  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // For the physics folder.
  b2Body* body() const { return body_; }
  void EnsureBody();
  bool dying() const { return dying_; }
  void AttachCollider(Collider2D* collider);
  void DetachCollider(Collider2D* collider);
  // The colliders' shapes changed: a set mass is kept.
  void OnShapesChanged();

 private:
  friend class PhysicsModule;

  bool BodyShouldRun() const;
  bool FollowsParentMoves() const;
  void ApplyConstraints();
  void ApplyMass();
  void Teleport(Vector2 position, float radians);
  void SyncFromTransform();
  void WriteTransform(bool force);
  void RecordSync();
  void BeforeStep(float dt);
  void AfterStep();
  Vector2 Unfrozen(Vector2 v) const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float mass_ = 1.0f;
  bool useAutoMass_ = true;
  bool simulated_ = true;
  bool live_ = false;  // between OnEnable and OnDisable
  bool dying_ = false;
  Vector2 velocity_;              // until the body exists
  float angularVelocity_ = 0.0f;  // degrees per second, until the body exists

  b2Body* body_ = nullptr;
  b2Joint* joint_ = nullptr;
  Vector2 anchor_;
  int moduleIndex_ = -1;
  std::vector<Collider2D*> colliders_;

  // What the body and the transform agreed on at the last sync.
  uint64_t syncedStamp_ = 0;
  Vector3 syncedLocalPosition_;
  Quaternion syncedLocalRotation_;
  Vector2 writtenPosition_;
  float writtenAngle_ = 0.0f;

  bool movePending_ = false;
  Vector2 moveTarget_;
  bool rotatePending_ = false;
  float rotateTarget_ = 0.0f;  // radians
  bool restoreVelocity_ = false;
  Vector2 savedVelocity_;
  float savedAngularVelocity_ = 0.0f;
};

}  // namespace wobu

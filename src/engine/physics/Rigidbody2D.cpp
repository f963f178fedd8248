/*
 * Mirrors a component's settings into a Box2D body and keeps that body and the Transform in
 * agreement in both directions. Settings live in fields, so they can be set before the body
 * exists; EnsureBody builds from them and the setters push later changes. Around each solver step
 * the module calls SyncFromTransform, BeforeStep and AfterStep in that order. The transform's
 * change stamp and the last written placement separate edits made by code from the body's own
 * writes. Angles are degrees in the public methods and radians in the library.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"

namespace wobu {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Turns the x axis by the rotation and measures its direction in the xy plane. The result lies
// within -π..π, so whole turns are lost.
float AngleOf(const Transform* t) {
  const Vector3 r = t->rotation() * Vector3::right();
  return std::atan2(r.y, r.x);
}

// Angles a whole turn apart count as equal: π and -π differ by 2π, whose remainder is 0.
bool SameAngle(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * Mathf::PI)) <= 1e-6f; }

Vector2 V(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  // Normally gone in OnDestroy; this covers a body freed without its hooks.
  if (body_ && Engine::HasCurrent())
    if (PhysicsModule* m = PhysicsModule::Find()) {
      m->RemoveBody(this);
      m->world().DestroyBody(body_);
    }
}

// live_ is true between OnEnable and OnDisable; the body takes part only when simulated_ is set as
// well.
bool Rigidbody2D::BodyShouldRun() const { return simulated_ && live_; }

bool Rigidbody2D::FollowsParentMoves() const {
  // A body the simulation moves keeps its world place when a parent moves; one that physics
  // never moves rides along with its parent.
  return !(bodyType_ == RigidbodyType2D::Dynamic && !HasAll(constraints_, RigidbodyConstraints2D::FreezeAll));
}

// Drops the frozen parts of a velocity: with X frozen, (3, 2) becomes (0, 2). Kinematic and static
// bodies are returned unchanged, as the position constraints apply to dynamic ones only.
Vector2 Rigidbody2D::Unfrozen(Vector2 v) const {
  if (bodyType_ != RigidbodyType2D::Dynamic) return v;
  if (HasAll(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
  if (HasAll(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
  return v;
}

void Rigidbody2D::EnsureBody() {
  // Calling this again is harmless; an existing body is kept.
  if (body_) return;
  PhysicsModule& module = PhysicsModule::Instance();
  Transform* t = transform();
  const Vector3 p = t->position();
  b2BodyDef def;
  def.type = ToB2(bodyType_);
  def.position.Set(p.x, p.y);
  def.angle = AngleOf(t);
  def.linearVelocity = B(Unfrozen(velocity_));
  def.angularVelocity = freezeRotation() ? 0.0f : angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation();
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.enabled = BodyShouldRun();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = module.world().CreateBody(&def);
  module.AddBody(this);
  // Recording the starting placement makes the new body count as in step, so the next sync does
  // not see a change that nobody made.
  writtenPosition_ = {p.x, p.y};
  writtenAngle_ = def.angle;
  RecordSync();
  // This needs the finished body, because a frozen axis is held by a joint attached to it.
  ApplyConstraints();
  // Colliders below that were static, or belonged to a body further up, are ours now.
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
    if (c->attached() && c->attachedRigidbody() != this) c->Reattach();
}

void Rigidbody2D::OnEnable() {
  live_ = true;
  EnsureBody();
  // The body survives being disabled, so enabling again only switches it on. SetEnabled is called
  // on a real difference alone.
  if (body_->IsEnabled() != BodyShouldRun()) body_->SetEnabled(BodyShouldRun());
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  if (body_ && body_->IsEnabled()) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  dying_ = true;
  // A copy is walked because DetachCollider takes entries out of colliders_, which would upset a
  // loop over the list itself. The colliders are let go before the body is destroyed, since the
  // library frees a body's fixtures along with it.
  const std::vector<Collider2D*> colliders = colliders_;
  for (Collider2D* c : colliders) c->Detach();
  if (body_) {
    // Find is used instead of Instance so that teardown cannot create a new module.
    if (PhysicsModule* m = PhysicsModule::Find()) {
      m->RemoveBody(this);
      m->world().DestroyBody(body_);  // takes the joint with it
    }
    body_ = nullptr;
    joint_ = nullptr;
  }
  // Colliders that live on find the next body up, or become static.
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled()) c->Attach();
}

void Rigidbody2D::AttachCollider(Collider2D* collider) {
  // Listed once at most; a duplicate would be weighed twice by mass().
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Rigidbody2D::DetachCollider(Collider2D* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
}

// Shape changes make the library work the mass out from the shapes again, so a mass that was set
// by hand has to be applied anew.
void Rigidbody2D::OnShapesChanged() { ApplyMass(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  // The library's type changes first, because ApplyMass acts on dynamic bodies only. SetType
  // recomputes the mass, and a body that stops being dynamic loses its joint in ApplyConstraints.
  body_->SetType(ToB2(type));
  ApplyConstraints();
  ApplyMass();
}

// The live body knows the velocity after collisions; the field only answers until a body exists.
Vector2 Rigidbody2D::velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  v = Unfrozen(v);
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(B(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // A fixed rotation still integrates a spin it is given, so none is given.
  if (freezeRotation()) degreesPerSecond = 0.0f;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  // A sleeping body ignores gravity, so it is woken to feel the new scale.
  body_->SetAwake(true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  // Bits outside FreezeAll are removed first, so that they cannot make equal constraints look
  // different.
  constraints = constraints & RigidbodyConstraints2D::FreezeAll;
  if (constraints == constraints_) return;
  constraints_ = constraints;
  velocity_ = Unfrozen(velocity_);
  if (freezeRotation()) angularVelocity_ = 0.0f;
  if (!body_) return;
  // The simulated velocity can differ from the stored one, so it is stripped separately. It is set
  // only when a part was really removed, because setting a nonzero velocity wakes the body.
  const b2Vec2 v = body_->GetLinearVelocity();
  const Vector2 held = Unfrozen(V(v));
  if (held.x != v.x || held.y != v.y) body_->SetLinearVelocity(B(held));
  ApplyConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Changes the rotation bit alone and leaves the frozen axes as they are.
  SetConstraints(freeze ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                        : (constraints_ & ~RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::ApplyConstraints() {
  if (!body_) return;
  PhysicsModule& module = PhysicsModule::Instance();
  if (body_->IsFixedRotation() != freezeRotation()) {
    body_->SetFixedRotation(freezeRotation());  // resets the mass
    ApplyMass();
  }
  // The old joint is always dropped and rebuilt, which anchors the new one at the body's present
  // place. Teleport relies on this.
  if (joint_) {
    module.world().DestroyJoint(joint_);
    joint_ = nullptr;
  }
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  const bool fx = HasAll(constraints_, RigidbodyConstraints2D::FreezePositionX);
  const bool fy = HasAll(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (!fx && !fy) return;
  const b2Vec2 at = body_->GetPosition();
  // AfterStep puts the frozen coordinates back to this place after each step.
  anchor_ = V(at);
  // With both axes frozen a pin holds the point while the body may still turn. Rotation is frozen
  // separately, through the fixed rotation flag.
  if (fx && fy) {
    b2RevoluteJointDef def;
    def.Initialize(module.groundBody(), body_, at);
    joint_ = module.world().CreateJoint(&def);
  } else {
    // Free along the axis, held across it; no spring.
    b2WheelJointDef def;
    // The axis given is the free direction: freezing X leaves movement along (0, 1).
    def.Initialize(module.groundBody(), body_, at, fx ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    joint_ = module.world().CreateJoint(&def);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  // Negative damping would add speed, so it is raised to 0.
  drag_ = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

float Rigidbody2D::mass() const {
  if (!useAutoMass_) return mass_;
  if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
  // Kinematic and static bodies carry no mass in the library; report what the shapes weigh.
  float total = 0.0f;
  for (const Collider2D* c : colliders_)
    for (const b2Fixture* f : c->fixtures()) {
      b2MassData md;
      f->GetMassData(&md);
      total += md.mass;
    }
  return total;
}

void Rigidbody2D::SetMass(float mass) {
  if (!std::isfinite(mass)) {
    Log::Warning("Mass of " + name() + " must be a number; it keeps " + std::to_string(this->mass()) + ".");
    return;
  }
  // The floor keeps the mass above zero, which also covers zero and negative values. Any finite
  // value ends automatic mass.
  if (mass < 1e-4f) {
    Log::Warning("Mass of " + name() + " raised to 0.0001 (it was " + std::to_string(mass) + ").");
    mass = 1e-4f;
  }
  useAutoMass_ = false;
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool value) {
  if (value == useAutoMass_) return;
  // The current weight is read before the flag flips, because mass() itself depends on the flag.
  // Turning automatic mass off therefore leaves the weight as it was.
  if (!value) mass_ = mass();
  useAutoMass_ = value;
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starting again from the shapes keeps the scaling below from building up over repeated calls.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (useAutoMass_) {
    // Shapes without area or density weigh nothing, and a weightless body would not even fall.
    if (md.mass <= 0.0f) {
      md.mass = 1.0f;
      body_->SetMassData(&md);
    }
    return;
  }
  // Same shape of inertia, scaled to the set mass.
  const float k = md.mass > 0.0f ? mass_ / md.mass : 1.0f;
  md.mass = mass_;
  // Shapes weighing 2 with inertia 0.5 and a set mass of 6 give k = 3 and an inertia of 1.5. When
  // the shapes weigh nothing, k is 1 and the inertia stays as the library left it.
  md.I *= k;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated_ = value;
  if (body_ && body_->IsEnabled() != BodyShouldRun()) body_->SetEnabled(BodyShouldRun());
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  // On an existing body this only allows or forbids sleeping; StartAsleep takes effect when the
  // body is built.
  if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

bool Rigidbody2D::IsSleeping() const {
  // Without a body, the answer is the state it would start in.
  return body_ ? !body_->IsAwake() : sleepMode_ == RigidbodySleepMode2D::StartAsleep;
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_) {
    Log::Warning("AddForce on " + name() + " before its body exists is ignored.");
    return;
  }
  // An impulse changes the velocity at once, while a force acts over the next step. On a mass of 2
  // with a step of 0.02, an impulse of 10 adds 5 to the speed and a force of 10 adds 0.1. Both
  // wake the body.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter(B(force), true);
  } else {
    body_->ApplyForceToCenter(B(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!body_) {
    Log::Warning("AddForceAtPosition on " + name() + " before its body exists is ignored.");
    return;
  }
  // Away from the centre of mass, the push also turns the body.
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulse(B(force), B(worldPoint), true);
  } else {
    body_->ApplyForce(B(force), B(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) {
    Log::Warning("AddTorque on " + name() + " before its body exists is ignored.");
    return;
  }
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

void Rigidbody2D::MovePosition(Vector2 position) {
  // Only notes the target; BeforeStep acts on it in the next physics step. A second call before
  // then replaces the first.
  movePending_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  rotatePending_ = true;
  rotateTarget_ = degrees * Mathf::Deg2Rad;
}

Vector2 Rigidbody2D::position() const {
  if (body_) return V(body_->GetPosition());
  const Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
  if (!body_) {
    const Vector3 p = transform()->position();
    transform()->SetPosition({position.x, position.y, p.z});
    return;
  }
  // Picks up edits already made to the transform, such as a new rotation. Teleport ends by
  // recording the transform as seen, so they would be lost if this came later.
  SyncFromTransform();
  Teleport(position, body_->GetAngle());
  // The write must be forced: Teleport has just recorded the body's new placement as written, so
  // an ordinary write would find no difference and leave the transform behind.
  WriteTransform(true);
}

float Rigidbody2D::rotation() const { return (body_ ? body_->GetAngle() : AngleOf(transform())) * Mathf::Rad2Deg; }

void Rigidbody2D::SetRotation(float degrees) {
  if (!body_) {
    transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    return;
  }
  SyncFromTransform();
  Teleport(V(body_->GetPosition()), degrees * Mathf::Deg2Rad);
  WriteTransform(true);
}

void Rigidbody2D::RecordSync() {
  const Transform* t = transform();
  // The stamp shows that something changed; the local values later show whether it was this
  // transform's own placement.
  syncedStamp_ = t->changeStamp();
  syncedLocalPosition_ = t->localPosition();
  syncedLocalRotation_ = t->localRotation();
}

void Rigidbody2D::Teleport(Vector2 position, float radians) {
  const b2Vec2 cur = body_->GetPosition();
  const bool moved = cur.x != position.x || cur.y != position.y;
  const bool turned = !SameAngle(body_->GetAngle(), radians);
  if (moved || turned) {
    // When the angle is the same apart from whole turns, the body keeps its own value, so one that
    // has spun several times does not lose its count.
    body_->SetTransform(B(position), turned ? radians : body_->GetAngle());
    if (body_->GetType() == b2_dynamicBody && body_->IsEnabled()) body_->SetAwake(true);
    if (joint_) ApplyConstraints();  // the frozen axes are held where it now is
  }
  writtenPosition_ = V(body_->GetPosition());
  writtenAngle_ = body_->GetAngle();
  RecordSync();
}

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  const Transform* t = transform();
  if (t->changeStamp() == syncedStamp_) return;
  // A new stamp with unchanged local position and rotation means the change came from elsewhere,
  // such as a moved parent. A body that keeps its world place then writes that place back over the
  // parent's move; other bodies follow the transform.
  const bool ownChange = !(t->localPosition() == syncedLocalPosition_ && t->localRotation() == syncedLocalRotation_);
  if (!ownChange && !FollowsParentMoves()) {
    WriteTransform(true);
    return;
  }
  const Vector3 p = t->position();
  Teleport({p.x, p.y}, AngleOf(t));
}

void Rigidbody2D::WriteTransform(bool force) {
  const b2Vec2 p = body_->GetPosition();
  const float a = body_->GetAngle();
  // A resting body stops here and leaves its transform untouched.
  if (!force && p.x == writtenPosition_.x && p.y == writtenPosition_.y && a == writtenAngle_) return;
  Transform* t = transform();
  // Colliders that were in step stay so; one changed by code (a new scale) still re-measures.
  uint64_t inStep = 0;
  // One bit for each of the first 64 colliders remembers who was in step before the write below.
  // Afterwards those are marked as in step again, so the body's own movement does not look like an
  // edit by code.
  for (size_t i = 0; i < colliders_.size() && i < 64; ++i)
    if (colliders_[i]->InStep()) inStep |= uint64_t{1} << i;
  const Vector3 cur = t->position();
  // Depth belongs to the transform alone, so z is kept.
  if (force || cur.x != p.x || cur.y != p.y) t->SetPosition({p.x, p.y, cur.z});
  // Rotation is written only when the angle differs, so a plain move leaves it alone. The
  // quaternion turns about z by half angles: 90 degrees gives roughly (0, 0, 0.707, 0.707).
  if (a != writtenAngle_ || (force && !SameAngle(AngleOf(t), a)))
    t->SetRotation(Quaternion(0.0f, 0.0f, std::sin(a * 0.5f), std::cos(a * 0.5f)));
  writtenPosition_ = V(p);
  writtenAngle_ = a;
  RecordSync();
  for (size_t i = 0; i < colliders_.size() && i < 64; ++i)
    if (inStep & (uint64_t{1} << i)) colliders_[i]->RecordSync();
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!body_ || !(movePending_ || rotatePending_)) return;
  if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) {
    // Nothing would carry it there: place it.
    Teleport(movePending_ ? moveTarget_ : V(body_->GetPosition()), rotatePending_ ? rotateTarget_ : body_->GetAngle());
    WriteTransform(true);
    movePending_ = rotatePending_ = false;
    return;
  }
  // The move borrows the body's velocity for one step; AfterStep gives these values back, so the
  // body does not fly on afterwards.
  savedVelocity_ = V(body_->GetLinearVelocity());
  savedAngularVelocity_ = body_->GetAngularVelocity();
  restoreVelocity_ = true;
  // The speed that covers the distance in one step: 0.5 units with a dt of 0.02 needs 25 units per
  // second. The solver still handles collisions on the way.
  if (movePending_) body_->SetLinearVelocity(B((moveTarget_ - V(body_->GetPosition())) / dt));
  // The remainder takes the shorter way round: from 170 to -170 degrees it turns by +20, not by
  // -340.
  if (rotatePending_) body_->SetAngularVelocity(std::remainder(rotateTarget_ - body_->GetAngle(), 2.0f * Mathf::PI) / dt);
  // Needed because a target equal to the current place gives zero velocity, which would not wake
  // the body.
  body_->SetAwake(true);
}

void Rigidbody2D::AfterStep() {
  if (!body_) return;
  // The flag limits this to bodies that BeforeStep set moving. Whatever the step did to their
  // velocity is discarded, and a dynamic body stays wherever collisions let it get to.
  if (restoreVelocity_) {
    restoreVelocity_ = false;
    if (body_->GetType() == b2_kinematicBody) {
      // Nothing pushes back on a kinematic body: land exactly on the target.
      body_->SetTransform(movePending_ ? B(moveTarget_) : body_->GetPosition(),
                          rotatePending_ ? rotateTarget_ : body_->GetAngle());
    }
    body_->SetLinearVelocity(B(savedVelocity_));
    body_->SetAngularVelocity(savedAngularVelocity_);
    movePending_ = rotatePending_ = false;
  }
  // The step does not move such a body, so there is nothing to copy to the transform.
  if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  if (joint_) {
    // The joint holds the axis within the solver's tolerance; put it back exactly.
    const bool fx = HasAll(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool fy = HasAll(constraints_, RigidbodyConstraints2D::FreezePositionY);
    b2Vec2 p = body_->GetPosition();
    const b2Vec2 was = p;
    // With X frozen at 2, a solver result of 2.001 goes back to 2, while y keeps its new value.
    // The matching velocity part is zeroed below so that drift does not carry into the next step.
    if (fx) p.x = anchor_.x;
    if (fy) p.y = anchor_.y;
    if (p.x != was.x || p.y != was.y) body_->SetTransform(p, body_->GetAngle());
    b2Vec2 v = body_->GetLinearVelocity();
    const b2Vec2 vWas = v;
    if (fx) v.x = 0.0f;
    if (fy) v.y = 0.0f;
    if (v.x != vWas.x || v.y != vWas.y) body_->SetLinearVelocity(v);
  }
  // This comes last, so the transform receives the corrected placement, and unforced, so an
  // unmoved body costs no write.
  WriteTransform(false);
}

}  // namespace wobu

/*
 * Owns the Box2D world, steps it, and turns its contact callbacks into one enter and one exit
 * report per pair of colliders. A step syncs transforms into bodies, prepares pending moves, runs
 * the solver, writes results back and only then delivers the queued reports, so handlers see
 * settled placements and an unlocked world. The body and collider lists hold pointers the module
 * does not own, so an entry has to leave its list before it is freed.
 */
#include "engine/physics/PhysicsModule.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Pairs of contact reports a handler may set off (an exit from a destroy) are delivered in the
// same pass, up to this many rounds; the rest wait for the next step.
constexpr int kDispatchRounds = 8;

}  // namespace

// The library's contact callbacks. They only record; everything acts after the step.
class PhysicsModule::Listener : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsModule& module) : module_(module) {}
  // A false answer keeps the library from making a contact at all, so ignored layers produce no
  // trigger reports either. This override replaces the library's default category and mask test;
  // only the matrix decides here. Fixtures without a collider meet everything.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return module_.LayersCollide(ca->physicsLayer(), cb->physicsLayer());
  }
  void BeginContact(b2Contact* contact) override { module_.OnBegin(contact); }
  void EndContact(b2Contact* contact) override { module_.OnEnd(contact); }

 private:
  PhysicsModule& module_;
};

PhysicsModule::PhysicsModule() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  listener_ = std::make_unique<Listener>(*this);
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  b2BodyDef def;
  def.type = b2_staticBody;
  // A static body without shapes. It serves as the fixed end of the joints that hold a
  // Rigidbody2D's frozen axes.
  ground_ = world_->CreateBody(&def);
}

PhysicsModule::~PhysicsModule() {
  // Anything still registered lost its hooks; the world frees the library's side.
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  // Components may outlive the module, so their pointers into the world are cleared before it is
  // freed. A Rigidbody2D with a null body_ then skips its library calls, and an index of -1 marks
  // it as unlisted.
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->joint_ = nullptr;
    rb->moduleIndex_ = -1;
  }
  for (Collider2D* c : colliders_) {
    c->body_ = nullptr;
    c->fixtures_.clear();
    c->attached_ = false;
    c->moduleIndex_ = -1;
  }
  world_.reset();
}

PhysicsModule& PhysicsModule::Instance() {
  Engine& engine = Engine::Current();
  if (auto* m = engine.GetModule<PhysicsModule>()) return *m;
  return *engine.AddModule(std::make_unique<PhysicsModule>());
}

PhysicsModule* PhysicsModule::Find() { return Engine::Current().GetModule<PhysicsModule>(); }

Vector2 PhysicsModule::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsModule::SetGravity(Vector2 gravity) {
  world_->SetGravity(b2Vec2(gravity.x, gravity.y));
  // Resting bodies would otherwise sleep through the change.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_->GetType() == b2_dynamicBody && rb->body_->IsEnabled()) rb->body_->SetAwake(true);
}

void PhysicsModule::SetIterations(int velocity, int position) {
  // At least one iteration of each kind is kept, so 0 or a negative count becomes 1.
  velocityIterations_ = std::max(1, velocity);
  positionIterations_ = std::max(1, position);
}

// Row a holds one bit for each layer it ignores. A layer outside 0..31 has no row and collides
// with everything.
bool PhysicsModule::LayersCollide(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return ((ignoreMatrix_[a] >> b) & 1u) == 0;
}

void PhysicsModule::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("IgnoreLayerCollision: layers must be 0.." + std::to_string(LayerMask::kLayerCount - 1) + ", not " +
               std::to_string(a) + " and " + std::to_string(b) + ".");
    return;
  }
  // Both rows are written to keep the matrix symmetric: ignoring 8 and 9 sets bit 9 of row 8 and
  // bit 8 of row 9. One row is therefore enough to tell whether anything changed, and the walk
  // over all colliders is skipped when nothing did.
  const uint32_t before = ignoreMatrix_[a];
  if (ignore) {
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
  if (ignoreMatrix_[a] != before) RefilterLayers(a, b);
}

void PhysicsModule::RefilterLayers(int a, int b) {
  // Contacts that already exist keep their earlier verdict until the library is told to filter
  // them again.
  for (Collider2D* c : colliders_) {
    const int layer = c->physicsLayer();
    if (layer == a || layer == b) c->Refilter();
  }
}

// Bodies and colliders each remember their place in the module's list, so leaving it is a swap
// with the last entry instead of a search.
template <typename T>
void PhysicsModule::Track(std::vector<T*>& list, T* item) {
  // An index of -1 means not listed, so adding an item twice does nothing.
  if (item->moduleIndex_ >= 0) return;
  item->moduleIndex_ = static_cast<int>(list.size());
  list.push_back(item);
}

template <typename T>
void PhysicsModule::Untrack(std::vector<T*>& list, T* item) {
  const int i = item->moduleIndex_;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)] != item) return;
  // Removing A from [A, B, C] leaves [C, B] with C's index set to 0. The item's own index is
  // cleared last, because when it is itself the last entry the line that updates the moved entry
  // writes to it too.
  list[static_cast<size_t>(i)] = list.back();
  list[static_cast<size_t>(i)]->moduleIndex_ = i;
  list.pop_back();
  item->moduleIndex_ = -1;
}

void PhysicsModule::AddBody(Rigidbody2D* body) { Track(bodies_, body); }
void PhysicsModule::RemoveBody(Rigidbody2D* body) { Untrack(bodies_, body); }
void PhysicsModule::AddCollider(Collider2D* collider) { Track(colliders_, collider); }
void PhysicsModule::RemoveCollider(Collider2D* collider) { Untrack(colliders_, collider); }

void PhysicsModule::SyncTransforms() {
  // Bodies first: a body moved by code carries its child colliders, which then only re-measure.
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
  // Both loops index and re-read the size, so a list that grows during a call does not leave them
  // with a dead iterator.
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->SyncFromTransform();
}

void PhysicsModule::PhysicsStep(float dt) {
  // The negated test also turns away NaN; a step without time changes nothing, not even the step
  // count.
  if (!(dt > 0.0f)) return;
  SyncTransforms();
  // BeforeStep turns pending moves into velocities for this one step; AfterStep restores the saved
  // velocities and copies placements to the transforms. Both must enclose the solver call
  // directly.
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->BeforeStep(dt);
  world_->Step(dt, velocityIterations_, positionIterations_);
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->AfterStep();
  ++stepCount_;
  DispatchEvents();
}

PhysicsModule::ContactEvent PhysicsModule::MakeEvent(EventKind kind, b2Fixture* fa, b2Fixture* fb, Collider2D* ca,
                                                   Collider2D* cb) {
  ContactEvent e;
  e.kind = kind;
  e.a = ca;
  e.b = cb;
  // The velocities are copied now because the solver may change them later in the same step, while
  // the report goes out only after it. The colliders are kept as Refs, since either may be gone by
  // delivery.
  const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
  const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
  e.velocityA = {va.x, va.y};
  e.velocityB = {vb.x, vb.y};
  return e;
}

void PhysicsModule::OnBegin(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  const bool trigger = fa->IsSensor() || fb->IsSensor();
  // Ordering the two IDs makes (a, b) and (b, a) the same entry. std::minmax returns references,
  // so the key must be spelled as a pair of values and not as auto.
  const std::pair<int64_t, int64_t> key = std::minmax(ca->GetInstanceID(), cb->GetInstanceID());
  PairState& pair = pairs_[key];
  // For a capsule of three shapes the count climbs 1, 2, 3, and only the first contact goes on to
  // make a report.
  if (pair.touching++ > 0) return;  // another shape of the same two colliders already touches
  // Remembered so that the exit is of the same kind as the enter, even if the sensor flag changes
  // in between.
  pair.trigger = trigger;

  ContactEvent e = MakeEvent(trigger ? EventKind::TriggerEnter : EventKind::Enter, fa, fb, ca, cb);
  // Sensors get no contact points from the library, so only solid contacts are measured. The
  // points are copied out because the contact may change or vanish before delivery.
  if (!trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    e.normal = {wm.normal.x, wm.normal.y};
    for (int i = 0; i < e.pointCount; ++i) {
      e.points[i] = {wm.points[i].x, wm.points[i].y};
      e.separations[i] = wm.separations[i];
    }
  }
  events_.push_back(e);
}

void PhysicsModule::OnEnd(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  const std::pair<int64_t, int64_t> key = std::minmax(ca->GetInstanceID(), cb->GetInstanceID());
  auto it = pairs_.find(key);
  if (it == pairs_.end()) return;
  // Counting down 3, 2, 1 stays silent; reaching 0 drops the pair and queues the exit. Erasing the
  // entry lets the next touch count as a new enter.
  if (--it->second.touching > 0) return;
  const bool trigger = it->second.trigger;
  pairs_.erase(it);

  events_.push_back(MakeEvent(trigger ? EventKind::TriggerExit : EventKind::Exit, fa, fb, ca, cb));
}

void PhysicsModule::DispatchEvents() {
  for (int round = 0; round < kDispatchRounds && !events_.empty(); ++round) {
    // The queue is swapped out before it is walked: a handler that destroys a collider can make
    // OnEnd append to events_, which would invalidate a loop over it. Those new reports form the
    // next round.
    std::vector<ContactEvent> batch;
    batch.swap(events_);
    for (const ContactEvent& e : batch) {
      Deliver(e, true);
      Deliver(e, false);
    }
  }
}

void PhysicsModule::Deliver(const ContactEvent& e, bool toA) {
  const Ref<Collider2D>& ownRef = toA ? e.a : e.b;
  const Ref<Collider2D>& otherRef = toA ? e.b : e.a;
  Collider2D* own = ownRef.Get();
  if (!own || !otherRef) return;

  // The collider's object hears it, and so does its body's object when that is another one.
  GameObject* receivers[2] = {own->gameObject(), nullptr};
  if (Rigidbody2D* rb = own->attachedRigidbody(); rb && rb->gameObject() != receivers[0]) receivers[1] = rb->gameObject();
  // The components are gathered as Refs before any handler runs, because a handler may add or
  // remove components and so change the lists being read.
  std::vector<Ref<Component>> targets;
  for (GameObject* go : receivers) {
    if (!go) continue;
    for (const auto& c : go->components()) targets.emplace_back(c.get());
  }

  for (const Ref<Component>& ref : targets) {
    Component* target = ref.Get();
    // Anything may have been destroyed or switched off by an earlier handler.
    own = ownRef.Get();
    Collider2D* other = otherRef.Get();
    if (!target || !own || !other) return;
    if (!target->awoken() || !target->isActiveAndEnabled()) continue;
    // Inside the switch, continue moves on to the next target, so only solid enters and exits
    // reach the code below.
    switch (e.kind) {
      case EventKind::TriggerEnter: target->OnTriggerEnter2D(other); continue;
      case EventKind::TriggerExit: target->OnTriggerExit2D(other); continue;
      default: break;
    }
    Collision2D c;
    c.collider = other;
    c.otherCollider = own;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = own->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    // If A moves at (3, 0) into a resting B, A hears (-3, 0) and B hears (3, 0).
    c.relativeVelocity = toA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    c.contactCount = e.pointCount;
    // The library's normal points from a to b; the receiver hears it pointing at itself.
    const Vector2 normal = toA ? -e.normal : e.normal;
    for (int i = 0; i < e.pointCount; ++i) {
      ContactPoint2D& p = c.contacts[static_cast<size_t>(i)];
      p.point = e.points[i];
      p.normal = normal;
      p.separation = e.separations[i];
      p.collider = other;
      p.otherCollider = own;
      p.rigidbody = c.rigidbody;
      p.otherRigidbody = c.otherRigidbody;
    }
    if (e.kind == EventKind::Enter) {
      target->OnCollisionEnter2D(c);
    } else {
      target->OnCollisionExit2D(c);
    }
  }
}

}  // namespace wobu

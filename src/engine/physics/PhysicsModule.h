#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"

namespace wobu {

class Collider2D;
class Rigidbody2D;

// The one 2D physics world of an engine. Each engine physics step it moves bodies to where code
// put their transforms, steps the world with the fixed delta, writes the bodies' placements back
// to their transforms, and then delivers the contact reports gathered during the step (never
// from inside the library's callbacks, so handlers may create, move and destroy freely).
// Created on first use; game code talks to it through Physics2D and the components.
class PhysicsModule : public EngineModule {
 public:
  static constexpr int kDefaultVelocityIterations = 8;
  static constexpr int kDefaultPositionIterations = 3;

  PhysicsModule();
  ~PhysicsModule() override;
  PhysicsModule(const PhysicsModule&) = delete;
  PhysicsModule& operator=(const PhysicsModule&) = delete;

  // The current engine's module, added to it on first use.
  static PhysicsModule& Instance();
  // The current engine's module if it has one (never creates).
  static PhysicsModule* Find();

  void PhysicsStep(float dt) override;
  // Moves every body whose transform code changed to its transform's placement now (the step
  // does this itself; queries made between steps may want it first).
  void SyncTransforms();

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);
  int velocityIterations() const { return velocityIterations_; }
  int positionIterations() const { return positionIterations_; }
  void SetIterations(int velocity, int position);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

  // The layer collision matrix (symmetric; every pair collides until told otherwise).
  bool LayersCollide(int a, int b) const;
  void IgnoreLayerCollision(int a, int b, bool ignore);

  int64_t stepCount() const { return stepCount_; }
  size_t bodyCount() const { return bodies_.size(); }

  // For the components and queries of this folder.
  b2World& world() { return *world_; }
  b2Body* groundBody() { return ground_; }
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  // Re-filters the contacts of every collider on layer a or b (after a matrix change).
  void RefilterLayers(int a, int b);

 private:
  class Listener;
  enum class EventKind { Enter, Exit, TriggerEnter, TriggerExit };
  struct ContactEvent {
    EventKind kind = EventKind::Enter;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vector2 velocityA;
    Vector2 velocityB;
    Vector2 normal;  // from a toward b
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0.0f, 0.0f};
  };
  struct PairState {
    int touching = 0;
    bool trigger = false;
  };

  template <typename T>
  static void Track(std::vector<T*>& list, T* item);
  template <typename T>
  static void Untrack(std::vector<T*>& list, T* item);
  static ContactEvent MakeEvent(EventKind kind, b2Fixture* fa, b2Fixture* fb, Collider2D* ca, Collider2D* cb);
  void OnBegin(b2Contact* contact);
  void OnEnd(b2Contact* contact);
  void DispatchEvents();
  void Deliver(const ContactEvent& e, bool toA);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  int velocityIterations_ = kDefaultVelocityIterations;
  int positionIterations_ = kDefaultPositionIterations;
  bool queriesHitTriggers_ = true;
  uint32_t ignoreMatrix_[32] = {};
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<ContactEvent> events_;
  // Colliders touch once however many shapes of theirs touch (a capsule is three).
  std::map<std::pair<int64_t, int64_t>, PairState> pairs_;
  int64_t stepCount_ = 0;
};

}  // namespace wobu

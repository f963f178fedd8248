#pragma once
// Small scenario builders for the physics tests: boxes, bodies and a component that writes down
// every contact report it hears.
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace wobu::physics_test {

// One physics step per frame: the harness delta is the fixed step.
inline HarnessOptions OneStepPerFrame() {
  HarnessOptions o;
  o.delta = static_cast<double>(0.02f);
  return o;
}

struct HeardContact {
  std::string kind;  // "enter", "exit", "trigger-enter", "trigger-exit"
  std::string receiver;
  std::string other;
  std::string own;
  Vector2 normal;
  Vector2 point;
  int contactCount = 0;
  Vector2 relativeVelocity;
  int64_t fixedStep = 0;
  bool worldLocked = false;
  Vector3 receiverPosition;  // of the receiver's transform when it heard it
};

class ContactLog : public Behaviour {
 public:
  void OnCollisionEnter2D(const Collision2D& c) override { Record("enter", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Record("exit", c); }
  void OnTriggerEnter2D(Collider2D* other) override { RecordTrigger("trigger-enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { RecordTrigger("trigger-exit", other); }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& h : heard)
      if (h.kind == kind) ++n;
    return n;
  }
  const HeardContact* First(const std::string& kind) const {
    for (const auto& h : heard)
      if (h.kind == kind) return &h;
    return nullptr;
  }

  std::vector<HeardContact> heard;

 private:
  void Record(const char* kind, const Collision2D& c) {
    HeardContact h;
    h.kind = kind;
    h.receiver = name();
    h.other = c.collider->name();
    h.own = c.otherCollider->name();
    h.contactCount = c.contactCount;
    if (c.contactCount > 0) {
      h.normal = c.GetContact(0).normal;
      h.point = c.GetContact(0).point;
    }
    h.relativeVelocity = c.relativeVelocity;
    h.fixedStep = PhysicsModule::Instance().stepCount();
    h.worldLocked = PhysicsModule::Instance().world().IsLocked();
    h.receiverPosition = transform()->position();
    heard.push_back(h);
  }
  void RecordTrigger(const char* kind, Collider2D* other) {
    HeardContact h;
    h.kind = kind;
    h.receiver = name();
    h.other = other->name();
    heard.push_back(h);
  }
};

// A box collider on its own object; with a body of `type` unless `withBody` is false.
inline GameObject* MakeBox(const std::string& name, Vector2 position, Vector2 size, bool withBody = true,
                           RigidbodyType2D type = RigidbodyType2D::Dynamic, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition({position.x, position.y, 0.0f});
  if (withBody) go->AddComponent<Rigidbody2D>()->SetBodyType(type);
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  return go;
}

// A wide static floor whose top is at y = 0.
inline GameObject* MakeFloor(const std::string& name = "Ground") {
  return MakeBox(name, {0.0f, -0.5f}, {40.0f, 1.0f}, false);
}

inline Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace wobu::physics_test

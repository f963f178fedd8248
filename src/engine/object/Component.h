#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace wobu {

class GameObject;
class Transform;
class Sequence;
class SequenceHandle;
struct SequenceState;
struct Collision2D;
class Collider2D;

// Which per-frame hooks a component class overrides; only those are called each frame.
enum PhaseBits : uint8_t { kPhaseFixedUpdate = 1, kPhaseUpdate = 2, kPhaseLateUpdate = 4 };

// Kinds of component the engine keeps a live list of (ObjectRegistry::Live), so the modules that
// need them never search the scenes: drawing finds its renderers and sorting groups this way.
enum class ComponentRole : uint8_t { None = 0, Renderer = 1, SortingGroup = 2 };
constexpr int kComponentRoleCount = 3;

// Base of everything attached to an object. The hooks run in this order over a component's
// life: Awake (first time the object is active), OnEnable, Start (before the first Update),
// FixedUpdate, OnCollisionEnter2D, Update, its sequences, LateUpdate, OnDisable, OnDestroy;
// OnApplicationPause and OnApplicationQuit come from the platform.
// Deactivating or destroying the object ends the component's sequences without callbacks.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Runs a timed sequence owned by this component until its first wait, then on the frame loop.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();
  int RunningSequenceCount() const { return static_cast<int>(sequences_.size()); }

  // Hooks. Public so the engine can tell at compile time which ones a class overrides.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The program is ending (the window closed, the last frame ran): before any scene unloads.
  virtual void OnApplicationQuit() {}
  // The object (or one of its ancestors) moved under another parent.
  virtual void OnTransformParentChanged() {}
  // The object's own layer changed (colliders re-filter their contacts).
  virtual void OnLayerChanged() {}

  // Bookkeeping read by the engine.
  ComponentRole role() const { return role_; }
  // Enabled on an active object: between OnEnable and OnDisable.
  bool live() const { return onEnableCalled_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  // Set once by the constructor of an engine base class (Renderer, SortingGroup).
  void SetRole(ComponentRole role) { role_ = role; }

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  friend class SequenceScheduler;

  GameObject* gameObject_ = nullptr;
  ComponentRole role_ = ComponentRole::None;
  int liveIndex_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool startPending_ = false;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  uint8_t phaseMask_ = 0;
  int phaseIndex_[3] = {-1, -1, -1};
  std::vector<SequenceState*> sequences_;
};

// The engine's behaviour component: the base of the game's scripts.
class Behaviour : public Component {};

template <typename T>
constexpr uint8_t PhaseMaskOf() {
  uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kPhaseLateUpdate;
  return mask;
}

}  // namespace wobu

// Component::GetComponent is defined beside GameObject.
#include "engine/object/GameObject.h"

#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Component;
class GameObject;
class Object;

// The engine's book of live components: who gets FixedUpdate, Update and LateUpdate, who
// still waits for Start, what was built inside a build scope and waits for Awake, what is to
// be destroyed at the end of the frame, and the memory of what was destroyed this frame.
class ObjectRegistry {
 public:
  ObjectRegistry();
  ~ObjectRegistry();

  static ObjectRegistry& Current();

  // While a build scope is open (a scene builder or a template running), Awake and OnEnable
  // wait, so the builder can set every field first; they run when the outermost scope closes.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  void OnComponentAttached(Component* c, uint8_t phaseMask);
  // The object became active in the hierarchy (or was created active): Awake and OnEnable.
  void Activate(GameObject* root);
  // The object left the active hierarchy: OnDisable, and its sequences end.
  void Deactivate(GameObject* root);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);

  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  void RequestDestroy(GameObject* go);
  void RequestDestroy(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  // End of frame: the deferred destroys, then free what died this frame.
  void ProcessDestroyQueue();
  void FreeGraveyard();

  size_t LiveComponentCount(int phase) const;

  // The components of a role that are live (enabled on an active object), in no set order.
  const std::vector<Component*>& Live(ComponentRole role) const { return live_[static_cast<int>(role)]; }
  // Raised whenever the tree order of components may have changed: an object or component was
  // added, an object moved in its tree or to another scene, or a sorting group went live or not.
  // Three changes are not counted there but kept as events, for a reader that can place them
  // without a walk: a component attached (it appends in tree order, at the end of its object's
  // components or as a new object after its siblings), a sorting group going live or not, and
  // an object moved among its siblings.
  // The events are kept, in order, from what a reader passed to ForgetTreeEvents; when too
  // many are unread they are dropped, and treeVersion is raised instead.
  struct TreeEvent {
    enum Kind { Attached, GroupSwitched, SiblingMoved };
    Ref<Component> component;  // the moved object's transform, for a move
    Ref<GameObject> object;    // the component's
    Kind kind = Attached;
  };
  uint64_t treeVersion() const { return treeVersion_; }
  void TreeChanged() { ++treeVersion_; }
  uint64_t treeEventCount() const { return treeEventTotal_; }
  // The events numbered treeEventCount() - recentTreeEvents().size() onwards.
  const std::vector<TreeEvent>& recentTreeEvents() const { return treeEvents_; }
  void ForgetTreeEvents(uint64_t upTo);
  void SiblingMoved(GameObject* go);

 private:
  void RunPhase(int phase);
  // Every active, awoken component of the loaded scenes, in tree order.
  std::vector<Ref<Component>> ActiveComponents() const;
  void Unregister(Component* c);
  void Compact(int phase);
  void ActivateComponent(Component* c);
  // The component's OnEnable ran (true) or its OnDisable (false).
  void SetLive(Component* c, bool live);
  void CallOnDestroyRecursive(GameObject* go);
  void KillRecursive(GameObject* go);
  void Bury(std::unique_ptr<GameObject> go);

  int buildDepth_ = 0;
  std::vector<Ref<Component>> pendingActivation_;
  std::vector<Component*> phases_[3];
  int holes_[3] = {0, 0, 0};
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<std::unique_ptr<GameObject>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  std::vector<Component*> live_[kComponentRoleCount];
  uint64_t treeVersion_ = 1;
  void AddTreeEvent(Component* c, TreeEvent::Kind kind);
  std::vector<TreeEvent> treeEvents_;
  uint64_t treeEventTotal_ = 0;

};

// Opens a build scope for its lifetime.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace wobu

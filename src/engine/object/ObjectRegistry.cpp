/*
 * Drives components through their life, from attachment to freed memory. Attaching enrols a
 * component in its phase lists, activation calls Awake and OnEnable and queues Start, and the
 * phases skip a component until RunStarts has started it. Destroy requests wait for
 * ProcessDestroyQueue, which runs the last callbacks and moves the memory to a graveyard that
 * FreeGraveyard empties. Callbacks can re-enter this code, so queues are swapped out before they
 * are walked and flags are read again after a call.
 */
#include "engine/object/ObjectRegistry.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace wobu {

ObjectRegistry::ObjectRegistry() = default;
ObjectRegistry::~ObjectRegistry() = default;

ObjectRegistry& ObjectRegistry::Current() { return Engine::Current().objects(); }

BuildScope::BuildScope() { ObjectRegistry::Current().BeginBuild(); }
BuildScope::~BuildScope() { ObjectRegistry::Current().EndBuild(); }

void ObjectRegistry::EndBuild() {
  // Only the outermost close goes on: with two nested scopes the first close takes the depth from
  // 2 to 1 and returns, the second takes it to 0.
  if (--buildDepth_ > 0) return;
  // Swap out first: an Awake may build a template, which opens and closes a scope of its own.
  std::vector<Ref<Component>> batch;
  batch.swap(pendingActivation_);
  for (auto& ref : batch)
    if (Component* c = ref.Get()) ActivateComponent(c);
}

void ObjectRegistry::SetLive(Component* c, bool live) {
  // Set even for components without a role, because the enable and disable paths use this flag to
  // pair each OnDisable with an earlier OnEnable.
  c->onEnableCalled_ = live;
  if (c->role_ == ComponentRole::None) return;
  auto& list = live_[static_cast<int>(c->role_)];
  if (live && c->liveIndex_ < 0) {
    c->liveIndex_ = static_cast<int>(list.size());
    list.push_back(c);
  } else if (!live && c->liveIndex_ >= 0) {
    // Fills the gap with the last entry instead of shifting the list: removing A from [A, B, C]
    // leaves [C, B], and C's index becomes 0. The index of c is reset last, because when c is
    // itself the last entry the line before has just written to it.
    Component* last = list.back();
    list[static_cast<size_t>(c->liveIndex_)] = last;
    last->liveIndex_ = c->liveIndex_;
    list.pop_back();
    c->liveIndex_ = -1;
  }
  if (c->role_ == ComponentRole::SortingGroup) AddTreeEvent(c, TreeEvent::GroupSwitched);
}

namespace {
// Beyond this many unread events (nothing draws, or a scene is being built), readers walk.
constexpr size_t kMaxKeptTreeEvents = 4096;
}  // namespace

void ObjectRegistry::ForgetTreeEvents(uint64_t upTo) {
  // Events are numbered by the running total. With a total of 10 and 4 kept, the oldest is number
  // 6, so upTo = 8 drops events 6 and 7. A number beyond the total is cut to what is kept.
  const uint64_t first = treeEventTotal_ - treeEvents_.size();
  if (upTo <= first) return;
  const uint64_t n = std::min<uint64_t>(upTo - first, treeEvents_.size());
  treeEvents_.erase(treeEvents_.begin(), treeEvents_.begin() + static_cast<std::ptrdiff_t>(n));
}

void ObjectRegistry::AddTreeEvent(Component* c, TreeEvent::Kind kind) {
  ++treeEventTotal_;
  // The event that finds the list full is dropped along with the rest, but it has been counted, so
  // total minus size still gives the right number for the next event kept.
  if (treeEvents_.size() >= kMaxKeptTreeEvents) {
    treeEvents_.clear();
    ++treeVersion_;
    return;
  }
  treeEvents_.push_back({Ref<Component>(c), Ref<GameObject>(c->gameObject_), kind});
}

void ObjectRegistry::SiblingMoved(GameObject* go) { AddTreeEvent(go->transform_, TreeEvent::SiblingMoved);
}

void ObjectRegistry::OnComponentAttached(Component* c, uint8_t phaseMask) {
  AddTreeEvent(c, TreeEvent::Attached);
  c->phaseMask_ = phaseMask;
  // Bit p of the mask enrols the component in phase p: a mask of 6 means Update and LateUpdate but
  // not FixedUpdate. The slot is remembered so that Unregister needs no search.
  for (int p = 0; p < 3; ++p) {
    if (phaseMask & (1 << p)) {
      c->phaseIndex_[p] = static_cast<int>(phases_[p].size());
      phases_[p].push_back(c);
    }
  }
  // Queued even if the object is inactive; ActivateComponent checks that when the scope closes.
  if (building()) {
    pendingActivation_.emplace_back(c);
  } else if (c->gameObject_->activeInHierarchy_) {
    ActivateComponent(c);
  }
}

// Can be called repeatedly for one component, as happens when it was queued twice during a build:
// awoken_ limits Awake to one call, and onEnableCalled_ stops a second OnEnable without an
// OnDisable between.
void ObjectRegistry::ActivateComponent(Component* c) {
  GameObject* go = c->gameObject_;
  if (c->destroyed_ || !go->activeInHierarchy_) return;
  if (!c->awoken_) {
    // Set before the call, so that an activation triggered from inside Awake does not run Awake
    // again.
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have destroyed the component or deactivated its object, so the conditions are tested
  // again.
  if (c->destroyed_ || !go->activeInHierarchy_) return;
  if (c->enabled_ && !c->onEnableCalled_) {
    // Goes live before OnEnable runs, so that a disable from inside OnEnable is still answered
    // with OnDisable.
    SetLive(c, true);
    c->OnEnable();
    if (!c->started_ && !c->startPending_ && !c->destroyed_) {
      c->startPending_ = true;
      pendingStart_.emplace_back(c);
    }
  }
}

void ObjectRegistry::Activate(GameObject* root) {
  // Works in two passes: the flags of the whole subtree are set first, so an Awake in the second
  // pass sees its relatives already active. An object with activeSelf_ off keeps everything
  // beneath it inactive.
  std::vector<GameObject*> flipped;
  std::function<void(GameObject*, bool)> walk = [&](GameObject* go, bool parentActive) {
    const bool should = go->activeSelf_ && parentActive && !go->destroyed_;
    if (should && !go->activeInHierarchy_) {
      go->activeInHierarchy_ = true;
      flipped.push_back(go);
    }
    if (!should) return;
    for (const auto& child : go->children_) walk(child.get(), true);
  };
  walk(root, root->parent_ ? root->parent_->activeInHierarchy_ : true);
  for (GameObject* go : flipped) {
    // Goes by index and reads the size each time, because a callback may attach another component
    // and make the vector reallocate.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (building()) {
        pendingActivation_.emplace_back(c);
      } else {
        ActivateComponent(c);
      }
    }
  }
}

void ObjectRegistry::Deactivate(GameObject* root) {
  std::vector<GameObject*> flipped;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    // An inactive object has no active descendants, so the walk can stop here.
    if (!go->activeInHierarchy_) return;
    go->activeInHierarchy_ = false;
    flipped.push_back(go);
    for (const auto& child : go->children_) walk(child.get());
  };
  walk(root);
  for (GameObject* go : flipped) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // Sequences end even on components that are disabled and so get no OnDisable.
      c->StopAllSequences();
      if (c->onEnableCalled_) {
        SetLive(c, false);
        c->OnDisable();
      }
    }
  }
}

void ObjectRegistry::EnableComponent(Component* c) {
  if (c->destroyed_) return;
  if (building()) {
    pendingActivation_.emplace_back(c);
    return;
  }
  // A component that has not awoken is left alone: the activation of its object calls Awake first
  // and then reads enabled_.
  if (c->awoken_) ActivateComponent(c);
}

void ObjectRegistry::DisableComponent(Component* c) {
  if (c->onEnableCalled_) {
    SetLive(c, false);
    c->OnDisable();
  }
}

void ObjectRegistry::RunStarts() {
  // Repeats until the queue stays empty, so a component enabled by another's Start gets its own
  // Start in the same call.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      c->startPending_ = false;
      // A component skipped here leaves the queue for now. Its pending flag is already cleared, so
      // its next OnEnable can queue it again.
      if (c->destroyed_ || c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void ObjectRegistry::RunPhase(int phase) {
  auto& list = phases_[phase];
  // Callbacks may attach or destroy components during this loop. Attaching appends and the size is
  // read each turn, while Unregister only nulls a slot, so no entry moves under the index.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
    switch (phase) {
      case 0: c->FixedUpdate(); break;
      case 1: c->Update(); break;
      default: c->LateUpdate(); break;
    }
  }
}

void ObjectRegistry::RunFixedUpdate() { RunPhase(0); }
void ObjectRegistry::RunUpdate() { RunPhase(1); }
void ObjectRegistry::RunLateUpdate() { RunPhase(2); }

std::vector<Ref<Component>> ObjectRegistry::ActiveComponents() const {
  // Collected as weak references before the first callback, so a component destroyed by an earlier
  // callback reads as null and is skipped.
  std::vector<Ref<Component>> targets;
  for (Scene* scene : SceneManager::Instance().LoadedScenes()) {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
      if (!go->activeInHierarchy_) return;
      for (const auto& c : go->components_)
        if (c->enabled_ && c->awoken_) targets.emplace_back(c.get());
      for (const auto& child : go->children_) walk(child.get());
    };
    for (GameObject* root : scene->GetRootGameObjects()) walk(root);
  }
  return targets;
}

void ObjectRegistry::BroadcastApplicationPause(bool paused) {
  for (auto& ref : ActiveComponents())
    if (Component* c = ref.Get()) c->OnApplicationPause(paused);
}

void ObjectRegistry::BroadcastApplicationQuit() {
  for (auto& ref : ActiveComponents())
    if (Component* c = ref.Get()) c->OnApplicationQuit();
}

void ObjectRegistry::Unregister(Component* c) {
  // A dead component is never listed as live, whatever path it died by.
  if (c->liveIndex_ >= 0) SetLive(c, false);
  for (int p = 0; p < 3; ++p) {
    const int idx = c->phaseIndex_[p];
    if (idx >= 0) {
      // Leaves a hole instead of erasing, since RunPhase may be walking this list; Compact closes
      // it later.
      phases_[p][static_cast<size_t>(idx)] = nullptr;
      c->phaseIndex_[p] = -1;
      ++holes_[p];
    }
  }
}

void ObjectRegistry::Compact(int phase) {
  if (holes_[phase] == 0) return;
  auto& list = phases_[phase];
  // Slides the survivors down in their old order and rewrites their indices: [A, null, B] becomes
  // [A, B], and B's index goes from 2 to 1.
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c) continue;
    c->phaseIndex_[phase] = static_cast<int>(out);
    list[out++] = c;
  }
  list.resize(out);
  holes_[phase] = 0;
}

void ObjectRegistry::RequestDestroy(GameObject* go) {
  if (go->destroyRequested_ || go->destroyed_) return;
  go->destroyRequested_ = true;
  destroyObjects_.emplace_back(go);
}

void ObjectRegistry::RequestDestroy(Component* c) {
  if (c == c->gameObject_->transform_) {
    Log::Error("Destroying the transform of " + c->gameObject_->name() + " is not allowed; destroy the object.");
    return;
  }
  if (c->destroyRequested_ || c->destroyed_) return;
  c->destroyRequested_ = true;
  destroyComponents_.emplace_back(c);
}

// Runs from parent to children while life tokens are still alive, so an OnDestroy can still reach
// the rest of the tree through a Ref. Components that never awoke get no call.
void ObjectRegistry::CallOnDestroyRecursive(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->StopAllSequences();
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
  }
  for (size_t i = 0; i < go->children_.size(); ++i) CallOnDestroyRecursive(go->children_[i].get());
}

void ObjectRegistry::KillRecursive(GameObject* go) {
  for (const auto& c : go->components_) {
    c->StopAllSequences();
    c->destroyed_ = true;
    Unregister(c.get());
    c->MarkDead();
  }
  for (const auto& child : go->children_) KillRecursive(child.get());
  go->MarkDead();
}

// The order matters. OnDisable runs first, then the whole tree is marked so that callbacks cannot
// destroy or activate it again, then OnDestroy runs, and only after that do references go dead.
// The memory is buried, not freed, because callers up the stack may still hold raw pointers.
void ObjectRegistry::DestroyNow(GameObject* go) {
  if (go->destroyed_) return;
  if (go->activeInHierarchy_) Deactivate(go);
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->destroyed_ = true;
    for (const auto& child : g->children_) mark(child.get());
  };
  mark(go);
  CallOnDestroyRecursive(go);
  auto& owner = go->OwnerList();
  auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == go; });
  std::unique_ptr<GameObject> owned;
  if (it != owner.end()) {
    owned = std::move(*it);
    owner.erase(it);
  }
  KillRecursive(go);
  if (owned) buriedObjects_.push_back(std::move(owned));
}

void ObjectRegistry::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  GameObject* go = c->gameObject_;
  if (c == go->transform_) {
    Log::Error("Destroying the transform of " + go->name() + " is not allowed; destroy the object.");
    return;
  }
  c->StopAllSequences();
  if (c->onEnableCalled_) {
    SetLive(c, false);
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // Stops again because OnDestroy may have started new sequences.
  c->StopAllSequences();
  c->destroyed_ = true;
  Unregister(c);
  c->MarkDead();
  auto it = std::find_if(go->components_.begin(), go->components_.end(),
                         [&](const auto& p) { return p.get() == c; });
  if (it != go->components_.end()) {
    buriedComponents_.push_back(std::move(*it));
    go->components_.erase(it);
  }
}

void ObjectRegistry::ProcessDestroyQueue() {
  // Callbacks can request more destroys, which land in the emptied queues and are taken in the
  // next round. A target that died in the meantime reads as null through its Ref.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyNow(c);
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& ref : objects)
      if (GameObject* go = ref.Get()) DestroyNow(go);
  }
}

void ObjectRegistry::FreeGraveyard() {
  // Freeing may run destructors that bury more; loop until quiet.
  while (!buriedObjects_.empty() || !buriedComponents_.empty()) {
    // The lists are held in locals, so a destructor that buries more writes to the members and not
    // to the vector being torn down.
    auto objects = std::move(buriedObjects_);
    buriedObjects_.clear();
    auto components = std::move(buriedComponents_);
    buriedComponents_.clear();
  }
  // This shifts entries, so it must not happen while RunPhase is walking a list.
  for (int p = 0; p < 3; ++p) Compact(p);
}

size_t ObjectRegistry::LiveComponentCount(int phase) const {
  // Ten slots with three holes count as 7, whether or not those components are enabled or started.
  return phases_[phase].size() - static_cast<size_t>(holes_[phase]);
}

}  // namespace wobu

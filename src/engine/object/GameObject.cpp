/*
 * Builds and edits the tree of objects, and reports each change to the object registry. An object
 * is owned by exactly one list, its parent's children or its scene's roots, and moves between
 * lists by handing over its unique_ptr. Raw parent, scene and transform pointers sit beside that
 * ownership and must be updated with it. The registry is told only once the links are in place,
 * because it may act on them. Searches walk the same lists depth-first.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace wobu {

// Stores the transform as components_[0] without going through Attach, since the object has no
// parent or scene yet. CreateWith registers it later.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
  transform_ = transform.get();
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWith(std::make_unique<Transform>(), std::move(name), parent);
}

GameObject* GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
  GameObject* go = owned.get();
  if (parent) {
    // A child takes its scene and layer from the parent at creation. Reparent later updates the
    // scene but leaves the layer alone.
    GameObject* p = parent->gameObject();
    go->parent_ = p;
    go->scene_ = p->scene_;
    go->layer_ = p->layer_;
    p->children_.push_back(std::move(owned));
  } else {
    Scene* scene = SceneManager::Instance().TargetScene();
    go->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  // Must be settled before the registry hears of the transform, so that it sees the object's true
  // active state.
  go->activeInHierarchy_ = go->parent_ ? go->parent_->activeInHierarchy_ : true;
  // The mask comes from the base Transform, even when a derived kind was passed in.
  ObjectRegistry::Current().OnComponentAttached(go->transform_, PhaseMaskOf<Transform>());
  return go;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t phaseMask) {
  if (destroyed_) {
    Log::Error("AddComponent on destroyed object " + name_);
  }
  // The raw pointer stays valid after the move below, because the vector takes over the unique_ptr
  // and not the component's storage.
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  ObjectRegistry::Current().OnComponentAttached(raw, phaseMask);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

// Compares the state the object should have with the cached one and has the registry make the
// switch. The cached flag isn't written here. Setting a child active under an inactive parent
// changes only activeSelf_: the wanted state is still false, so nothing else happens.
void GameObject::RefreshActiveInHierarchy() {
  const bool should = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true) && !destroyed_;
  if (should == activeInHierarchy_) return;
  if (should) {
    ObjectRegistry::Current().Activate(this);
  } else {
    ObjectRegistry::Current().Deactivate(this);
  }
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  // Looping by index and rereading the size lets a hook add components without invalidating the
  // loop.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_) c->OnLayerChanged();
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// The list that owns this object, chosen by parent_, so it must be fetched before parent_ changes.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

// Moves the object with everything below it to the end of the new parent's children, or of its
// current scene's roots when newParent is null.
void GameObject::Reparent(GameObject* newParent) {
  auto& from = OwnerList();
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  // Take ownership first: erasing the entry while it still held the object would delete it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  if (newParent) {
    // The whole subtree must change scene along with its top object.
    if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(owned));
  } else {
    scene_->roots_.push_back(std::move(owned));
  }
  ObjectRegistry::Current().TreeChanged();
  // The new parent may be inactive, or the old one may have been, so the active state is settled
  // before the hooks below run.
  RefreshActiveInHierarchy();
  // Tell everything below: colliders look for their body again, UI looks for its canvas.
  std::function<void(GameObject*)> notify = [&](GameObject* go) {
    // Inactive components are told as well; otherwise they would keep links to the old parent's
    // tree.
    for (size_t i = 0; i < go->components_.size(); ++i) go->components_[i]->OnTransformParentChanged();
    for (size_t i = 0; i < go->children_.size(); ++i) notify(go->children_[i].get());
  };
  notify(this);
}

int GameObject::SiblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->OwnerList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  // Reached only if the owning list doesn't hold this object.
  return 0;
}

void GameObject::MoveToSiblingIndex(int index) {
  auto& list = OwnerList();
  const int from = SiblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  // Out-of-range requests go to the nearest end: -1 means first, and a large number means last.
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  std::unique_ptr<GameObject> owned = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  // The index counts positions after the removal. Moving A to 2 in A, B, C, D leaves B, C, D, and
  // inserting at 2 gives B, C, A, D.
  list.insert(list.begin() + to, std::move(owned));
  ObjectRegistry::Current().SiblingMoved(this);
}

// Visits parents before their children, scene by scene. The visitor returns false to end the whole
// search, and that false is passed up through each level of walk.
void GameObject::ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
  std::function<bool(GameObject*)> walk = [&](GameObject* go) {
    // Returning true skips this object and its subtree, but lets the search go on with its
    // siblings.
    if (go->destroyed_) return true;
    if (!includeInactive && !go->activeInHierarchy_) return true;
    if (!visit(go)) return false;
    for (const auto& child : go->children_)
      if (!walk(child.get())) return false;
    return true;
  };
  for (Scene* scene : SceneManager::Instance().LoadedScenes()) {
    for (const auto& root : scene->roots_)
      if (!walk(root.get())) return;
  }
}

// Returns the first match in walk order, or null. Objects that are inactive, themselves or through
// an ancestor, aren't found.
GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  ForEachLoadedObject(false, [&](GameObject* go) {
    if (go->name_ == name) {
      found = go;
      return false;
    }
    return true;
  });
  return found;
}

// Null is accepted and ignored, here and in the three functions below.
void Destroy(GameObject* object) {
  if (object) ObjectRegistry::Current().RequestDestroy(object);
}
void Destroy(Component* component) {
  if (component) ObjectRegistry::Current().RequestDestroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object) ObjectRegistry::Current().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
  if (component) ObjectRegistry::Current().DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Goes up to the root first, so passing a child moves its entire tree.
  SceneManager::Instance().MoveToDontDestroy(object->transform()->root()->gameObject());
}

}  // namespace wobu

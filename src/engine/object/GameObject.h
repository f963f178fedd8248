#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace wobu {

class Scene;
class Transform;

// A node of a scene's tree: a name, an own active flag (and the cached flag of the whole
// path up), a layer, a transform and the components it owns. Children are owned by their parent,
// roots by their scene.
class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or as a root of the scene being built (else the active scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a transform of a given kind (a rect transform for UI).
  static GameObject* CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), PhaseMaskOf<T>());
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
      if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }

  // Search every loaded scene (active objects only unless asked), in scene and tree order.
  static GameObject* Find(const std::string& name);
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class ObjectRegistry;
  friend class Component;
  friend class DrawList;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component, uint8_t phaseMask);
  void SetSceneRecursive(Scene* scene);
  void Reparent(GameObject* newParent);
  int SiblingIndex() const;
  void MoveToSiblingIndex(int index);
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  void RefreshActiveInHierarchy();
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  static void ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject*)>& visit);

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  int layer_ = 0;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;  // owned as components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  // Kept by the draw list: the tree-order numbers still free for this object's next component
  // or child, [treeNext_, treeLimit_) (limit 0: not numbered yet), and whether a child took some.
  uint64_t treeNext_ = 0;
  uint64_t treeLimit_ = 0;
  bool treeHasChildren_ = false;
  uint64_t treeBatch_ = 0;  // the batch of attaches the draw list numbered this object in
};

// Destruction, deferred to the end of the frame; the immediate form runs every hook now.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object (the object's root) into the scene that survives scene changes.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachLoadedObject(includeInactive, [&](GameObject* go) {
    found = go->GetComponent<T>();
    return found == nullptr;  // keep going until one is found
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachLoadedObject(includeInactive, [&](GameObject* go) {
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace wobu

/*
 * Builds object trees from builder functions and finds those by resource path. Instantiate creates
 * the root and runs the builder inside one build scope, which holds back the callbacks of the new
 * components.
 */
#include "engine/object/Template.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"

namespace wobu {

GameObject* Template::Instantiate(Transform* parent) const {
  if (!builder_) {
    Log::Error("Instantiate of an empty template");
    return nullptr;
  }
  // Closes on return, so unless an outer scope is open, Awake has run before the caller gets the
  // root.
  BuildScope scope;
  GameObject* root = GameObject::Create(name_, parent);
  builder_(*root);
  return root;
}

GameObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  if (!builder_) {
    Log::Error("Instantiate of an empty template");
    return nullptr;
  }
  BuildScope scope;
  GameObject* root = GameObject::Create(name_, parent);
  builder_(*root);
  // Comes after the builder so that it overrides a placement set there, and before the scope
  // closes so that Awake sees it.
  root->transform()->SetPosition(position);
  root->transform()->SetRotation(rotation);
  return root;
}

void TemplateRegistry::Register(const std::string& path, Template::Builder builder) {
  // The last part becomes the object's name: "Avatars/Girl01" gives "Girl01".
  const auto slash = path.find_last_of('/');
  templates_[path] = Template(slash == std::string::npos ? path : path.substr(slash + 1), std::move(builder));
}

void TemplateRegistry::RegisterPrefix(const std::string& prefix,
                                      std::function<Template(const std::string& path)> resolve) {
  prefixes_.emplace_back(prefix, std::move(resolve));
}

Template TemplateRegistry::Find(const std::string& path) const {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // Tried in order of registration; a resolver that returns an invalid template passes the path on
  // to the next match.
  for (const auto& [prefix, resolve] : prefixes_) {
    if (path.rfind(prefix, 0) == 0) {
      Template t = resolve(path);
      if (t.valid()) return t;
    }
  }
  return {};
}

std::vector<std::string> TemplateRegistry::Paths() const {
  std::vector<std::string> out;
  for (const auto& [path, t] : templates_) out.push_back(path);
  return out;
}

TemplateRegistry& TemplateRegistry::Current() { return Engine::Current().templates(); }

}  // namespace wobu

#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace wobu {

class GameObject;
class Transform;

// A factory for an object tree: calling it builds a fresh copy. The builder fills the root it
// is handed (components, fields, children); Awake and OnEnable run once it has finished.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  explicit operator bool() const { return valid(); }

  GameObject* Instantiate(Transform* parent = nullptr) const;
  // Placed at a world position and rotation, as the engine's instantiate does.
  GameObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

// Templates by resource path ("Avatars/Girl01", "Wobus/Classic"), registered at start-up.
class TemplateRegistry {
 public:
  void Register(const std::string& path, Template::Builder builder);
  // A template whose builder is chosen per path (for per-row looks: "Avatars/" + any name).
  void RegisterPrefix(const std::string& prefix, std::function<Template(const std::string& path)> resolve);
  Template Find(const std::string& path) const;
  bool Exists(const std::string& path) const { return Find(path).valid(); }
  std::vector<std::string> Paths() const;

  static TemplateRegistry& Current();

 private:
  std::map<std::string, Template> templates_;
  std::vector<std::pair<std::string, std::function<Template(const std::string&)>>> prefixes_;
};

}  // namespace wobu

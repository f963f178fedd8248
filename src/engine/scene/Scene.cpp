/*
 * Keeps ownership of the root objects in roots_ and hands out plain pointers to the living ones.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace wobu {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

// Defined here because destroying roots_ needs the full GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    if (r->IsAlive()) out.push_back(r.get());
  return out;
}

}  // namespace wobu

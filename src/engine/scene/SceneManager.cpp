/*
 * Builds scenes by running their registered builders and owns them until they are unloaded.
 * LoadScene clears the old scenes if asked, then Build makes the new one, with TargetScene telling
 * new root objects where to go. The asynchronous forms only queue a request, which ProcessPending
 * later runs through the same immediate calls. Every unload goes through Unload, which destroys
 * the objects before the scene itself.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"

namespace wobu {

// The surviving scene is kept outside scenes_, so single loads and lookups by name or index do not
// reach it. It has handle 0, and the others count up from 1.
SceneManager::SceneManager() : dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() { return Engine::Current().scenes(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

Scene* SceneManager::Build(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return nullptr;
  }
  scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = scenes_.back().get();
  // Set before the builder runs, so that code called from it already finds an active scene.
  if (!active_) active_ = scene;
  {
    BuildScope scope;
    // A stack, because a builder may load another scene: the inner one receives new roots until it
    // is popped, then the outer one does again.
    buildTargets_.push_back(scene);
    // Copy: a builder may register scenes of its own.
    SceneBuilder builder = it->second;
    builder(*scene);
    buildTargets_.pop_back();
  }
  // Runs over a copy, so a callback may change sceneLoaded. The scene is no longer a build target
  // by now, so after an additive load, roots made here go to the enclosing build or the active
  // scene.
  for (auto& cb : std::vector<std::function<void(Scene*)>>(sceneLoaded)) cb(scene);
  return scene;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  // Checked before anything is unloaded, so an unknown name leaves the current scenes in place.
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) Unload(scenes_.back().get());
    active_ = nullptr;
  }
  Scene* scene = Build(name);
  // Set again because the builder or a callback may have made another scene active.
  if (scene && mode == LoadSceneMode::Single) active_ = scene;
  return scene;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return AsyncOperation::Failed();
  }
  Pending p;
  p.load = true;
  p.name = name;
  p.mode = mode;
  p.op = AsyncOperation::Create();
  // The queued copy and the returned one share their state, so the caller sees the completion.
  pending_.push_back(p);
  return p.op;
}

bool SceneManager::UnloadScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return false;
  Unload(scene);
  return true;
}

bool SceneManager::UnloadScene(Scene* scene) {
  // The pointer is only compared until a match is found, so one to a scene already gone gives
  // false.
  for (const auto& s : scenes_) {
    if (s.get() == scene) {
      Unload(scene);
      return true;
    }
  }
  return false;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    // Unloading something that is not loaded: nothing to wait for.
    Log::Warning("Scene '" + name + "' is not loaded; nothing to unload.");
    return AsyncOperation::Failed();
  }
  Pending p;
  p.load = false;
  p.name = name;
  p.op = AsyncOperation::Create();
  pending_.push_back(p);
  return p.op;
}

void SceneManager::Unload(Scene* scene) {
  ObjectRegistry& registry = ObjectRegistry::Current();
  // Cleared first, so objects being destroyed already see the scene as not loaded.
  scene->loaded_ = false;
  // The active scene going means the screen is changing (a dialog's scene closing is not).
  if (scene == active_) sceneTornDown_ = true;
  // Roots go in reverse, so what was made last is torn down first.
  while (!scene->roots_.empty()) {
    GameObject* root = scene->roots_.back().get();
    // The loop ends only because DestroyNow takes the root out of roots_. The last root is read
    // afresh each time, since teardown may change the list.
    registry.DestroyNow(root);
  }
  // Looked up only now, because code run by the teardown may have changed scenes_.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  // The oldest remaining scene takes over: with A, B and C loaded and B active, unloading B makes
  // A active.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene) return false;
  for (const auto& s : scenes_) {
    if (s.get() == scene) {
      active_ = scene;
      return true;
    }
  }
  return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
  return scenes_[static_cast<size_t>(index)].get();
}

// Runs no builder and does not call sceneLoaded.
Scene* SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = scenes_.back().get();
  if (!active_) active_ = scene;
  return scene;
}

Scene* SceneManager::TargetScene() {
  if (!buildTargets_.empty()) return buildTargets_.back();
  // Creating a scene here also makes it active, so the result is never null.
  if (!active_) CreateScene("Untitled");
  return active_;
}

void SceneManager::MoveToDontDestroy(GameObject* root) {
  if (!root || root->parent_ || root->scene_ == dontDestroy_.get()) return;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == root; });
  if (it == from.end()) return;
  // Ownership is taken before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  root->SetSceneRecursive(dontDestroy_.get());
  dontDestroy_->roots_.push_back(std::move(owned));
  ObjectRegistry::Current().TreeChanged();
}

void SceneManager::ProcessPending() {
  if (pending_.empty()) return;
  std::vector<Pending> batch;
  // Swapped out so that requests made while this batch runs wait for the next call and do not
  // disturb the loop.
  batch.swap(pending_);
  for (auto& p : batch) {
    if (p.load) {
      Scene* scene = LoadScene(p.name, p.mode);
      if (!scene) {
        // Completed even without a scene, so that waiting callbacks still run.
        p.op.Complete();
        continue;
      }
    } else {
      // Looked up by name again, since the scene may have gone after the request was queued.
      if (Scene* scene = GetSceneByName(p.name)) Unload(scene);
    }
    p.op.Complete();
  }
}

void SceneManager::UnloadEverything() {
  // Queued requests are dropped first, without being run or completed.
  pending_.clear();
  while (!scenes_.empty()) Unload(scenes_.back().get());
  ObjectRegistry& registry = ObjectRegistry::Current();
  while (!dontDestroy_->roots_.empty()) registry.DestroyNow(dontDestroy_->roots_.back().get());
  active_ = nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  // Added even when it holds no objects, so the list is never empty and is one longer than
  // sceneCount().
  out.push_back(dontDestroy_.get());
  return out;
}

}  // namespace wobu

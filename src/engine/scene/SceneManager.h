#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace wobu {

enum class LoadSceneMode { Single = 0, Additive = 1 };

using SceneBuilder = std::function<void(Scene&)>;

// Scenes by name: each registered with a builder that makes its objects. Loads are single
// (everything else is unloaded first) or additive; the asynchronous forms complete at the
// start of a later frame. One scene is active (new objects go there); one more scene keeps
// the objects that survive scene changes.
class GameObject;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  static SceneManager& Instance();

  void Register(const std::string& name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;
  std::vector<std::string> RegisteredNames() const;

  // Builds the scene now. Returns nothing (with an error line) for an unknown name.
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads the first loaded scene of that name now; false when there is none.
  bool UnloadScene(const std::string& name);
  bool UnloadScene(Scene* scene);
  AsyncOperation UnloadSceneAsync(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene* DontDestroyScene() const { return dontDestroy_.get(); }
  // An empty scene, loaded additively (used for tests and tools).
  Scene* CreateScene(const std::string& name);

  // Moves a root object into the scene that survives scene changes.
  void MoveToDontDestroy(GameObject* root);

  // Where a new root object goes: the scene being built, else the active scene.
  Scene* TargetScene();

  // Called by the engine at the start of every frame.
  void ProcessPending();
  // Unloads every scene, the surviving one last (at shutdown).
  void UnloadEverything();

  // Every loaded scene, the surviving one last.
  std::vector<Scene*> LoadedScenes() const;

  // Whether the active scene was torn down since the last call (the engine gives the memory it
  // freed back at the end of that frame).
  bool TakeSceneTornDown() { return std::exchange(sceneTornDown_, false); }

  std::vector<std::function<void(Scene*)>> sceneLoaded;

 private:
  Scene* Build(const std::string& name);
  void Unload(Scene* scene);

  struct Pending {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    AsyncOperation op;
  };

  std::map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> dontDestroy_;
  Scene* active_ = nullptr;
  std::vector<Scene*> buildTargets_;
  std::vector<Pending> pending_;
  int nextHandle_ = 1;
  bool sceneTornDown_ = false;
};

}  // namespace wobu

#include "app/SceneRegistry.h"

#include "app/DontDestroyObject.h"
#include "engine/Engine.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  // The start-up scene holds the scene switcher; it is filled in as the framework grows.
  scenes.Register(kStartupScene, [](Scene&) {});
  engine.templates().Register(kDontDestroyObject, BuildDontDestroyObject);
}

}  // namespace wobu

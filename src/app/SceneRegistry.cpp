#include "app/SceneRegistry.h"

#include "app/ArtGalleryScene.h"
#include "app/EngineDemoScene.h"
#include "collection/looks/LookTemplates.h"
#include "engine/Engine.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  // The start-up scene holds the scene switcher; it is filled in as the framework grows.
  scenes.Register(kStartupScene, [](Scene&) {});
  RegisterLookTemplates(engine.templates());
  RegisterArtGalleryScenes(scenes);
  RegisterEngineDemoScene(scenes);
}

}  // namespace wobu

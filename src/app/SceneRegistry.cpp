#include "app/SceneRegistry.h"

#include "app/EngineDemoScene.h"
#include "app/LanguageDemoScene.h"
#include "engine/Engine.h"
#include "framework/FrameworkScenes.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  TemplateRegistry& templates = engine.templates();
  RegisterFrameworkScenes(scenes, templates);
  // The classic mode's screen; the run fills it in.
  scenes.Register("Main", [](Scene&) {});
  RegisterEngineDemoScene(scenes);
  RegisterLanguageDemoScene(scenes);
}

}  // namespace wobu

#include "app/SceneRegistry.h"

#include "app/EngineDemoScene.h"
#include "engine/Engine.h"
#include "framework/FrameworkScenes.h"
#include "run/blocks/WobuTemplates.h"
#include "run/controller/MainScene.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  TemplateRegistry& templates = engine.templates();
  RegisterFrameworkScenes(scenes, templates);
  RegisterWobuTemplates(templates);
  // The classic mode's screen with its dialogs and pop-ups.
  MainScene::Register(scenes, templates);
  RegisterEngineDemoScene(scenes);
}

}  // namespace wobu

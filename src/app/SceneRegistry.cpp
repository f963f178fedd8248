#include "app/SceneRegistry.h"

#include "app/ArtGalleryScene.h"
#include "app/DialogPreviewScene.h"
#include "app/EngineDemoScene.h"
#include "app/LanguageDemoScene.h"
#include "collection/looks/LookTemplates.h"
#include "engine/Engine.h"
#include "framework/FrameworkScenes.h"
#include "run/blocks/WobuTemplates.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  TemplateRegistry& templates = engine.templates();
  RegisterFrameworkScenes(scenes, templates);
  // The classic mode's screen; the run fills it in.
  scenes.Register("Main", [](Scene&) {});
  RegisterLookTemplates(templates);
  RegisterWobuTemplates(templates);
  RegisterArtGalleryScenes(scenes);
  RegisterEngineDemoScene(scenes);
  RegisterDialogPreviewScenes(scenes);
  RegisterLanguageDemoScene(scenes);
}

}  // namespace wobu

#include "app/SceneRegistry.h"

#include "app/ArtGalleryScene.h"
#include "app/CollectionPreviewScenes.h"
#include "app/DialogPreviewScene.h"
#include "app/EngineDemoScene.h"
#include "app/EventPreviewScenes.h"
#include "app/LanguageDemoScene.h"
#include "app/MainScreenPreviewScene.h"
#include "app/ModePreviewScenes.h"
#include "app/RunPreviewScene.h"
#include "app/WidgetPreviewScene.h"
#include "collection/CollectionScenes.h"
#include "collection/looks/LookTemplates.h"
#include "engine/Engine.h"
#include "events/EventScenes.h"
#include "framework/FrameworkScenes.h"
#include "modes/ModeScenes.h"
#include "run/blocks/WobuTemplates.h"
#include "run/controller/MainScene.h"

namespace wobu {

void RegisterGameScenes(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  TemplateRegistry& templates = engine.templates();
  RegisterFrameworkScenes(scenes, templates);
  // The tower's block templates wrap the drawn blocks in their gameplay, so they are asked first.
  RegisterWobuTemplates(templates);
  RegisterLookTemplates(templates);
  // The classic mode's screen with its dialogs and pop-ups, and the game's sorting and physics
  // layers (the screen registers them again for each engine a test makes).
  MainScene::Register(scenes, templates);
  MainScene::RegisterLayers();
  RegisterCollectionScenes(scenes, templates);
  RegisterModeScenes(scenes);
  EventScenes::Register(scenes, templates);
  RegisterArtGalleryScenes(scenes);
  RegisterEngineDemoScene(scenes);
  RegisterDialogPreviewScenes(scenes);
  RegisterMainScreenPreviewScenes(scenes);
  RegisterCollectionPreviewScenes(scenes);
  RegisterModePreviewScenes(scenes);
  RegisterEventPreviewScenes(scenes);
  RegisterLanguageDemoScene(scenes);
  RegisterRunPreviewScenes(scenes);
  RegisterWidgetPreviewScene(scenes);
}

}  // namespace wobu

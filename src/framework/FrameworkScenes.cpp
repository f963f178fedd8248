#include "framework/FrameworkScenes.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "framework/fade/FadeManager.h"
#include "data/SpreadsheetDataManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/sound/SoundManager.h"
#include "services/HuvrenManager.h"

namespace wobu {

void RegisterFrameworkScenes(SceneManager& scenes, TemplateRegistry& templates) {
  scenes.Register("TransitionManager", [](Scene&) {
    GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
  });

  // Made once at start-up and kept across every scene change.
  templates.Register("DontDestroyObject", [](GameObject& root) {
    // The tables before the language, which loads its words from them.
    root.AddComponent<SpreadsheetDataManager>();
    root.AddComponent<LanguageManager>();
    root.AddComponent<SoundManager>();
    root.AddComponent<HuvrenManager>();
    root.AddComponent<BackButtonManager>();
    root.AddComponent<FadeManager>();
  });
}

}  // namespace wobu

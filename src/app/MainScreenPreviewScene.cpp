#include "app/MainScreenPreviewScene.h"

#include <functional>

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/settings/SettingsDialogManager.h"
#include "run/controller/GameManager.h"

namespace wobu {
namespace {

// After the main screen has come up: opens the settings, then (if asked) the language page.
class SettingsPreviewOpener : public Behaviour {
 public:
  bool languagePage = false;

  void Start() override {
    const bool language = languagePage;
    Ref<SettingsPreviewOpener> self = this;
    BehaviourExtensions::CallWaitForFrame(this, 30, [self, language] {
      if (!self || !GameManager::ExistsInstance()) return;
      GameManager::Instance()->OpenSettingsDialog();
      if (!language) return;
      BehaviourExtensions::CallWaitForFrame(self.Get(), 30, [] {
        if (auto* dialog = GameObject::FindObjectOfType<SettingsDialogManager>()) dialog->OnOpenLanguage();
      });
    });
  }
};

void Preview(bool languagePage) {
  // The scene switcher loads the real main screen, as at start-up.
  GameObject* switcher = GameObject::Create("TransitionManager");
  switcher->AddComponent<TransitionManager>();
  switcher->AddComponent<SettingsPreviewOpener>()->languagePage = languagePage;
}

}  // namespace

void RegisterMainScreenPreviewScenes(SceneManager& scenes) {
  scenes.Register("SettingsDialogPreview", [](Scene&) { Preview(false); });
  scenes.Register("SettingsLanguagePreview", [](Scene&) { Preview(true); });
}

}  // namespace wobu

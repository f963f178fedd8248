#include "framework/FrameworkScenes.h"

#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "framework/ads/AdOverlay.h"
#include "framework/dialogs/ApplicationExitConfirmDialogScene.h"
#include "framework/dialogs/HuvrenPanelTemplates.h"
#include "framework/dialogs/SaveFailedDialogScene.h"
#include "framework/fade/FadeManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/notifications/LocalNotificationManager.h"
#include "data/time/TimeValidator.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/popup/PopViewPresenter.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/screen/ResolutionAdjustment.h"
#include "framework/settings/SettingsDialogManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/loading/LoadingViewTemplates.h"
#include "framework/widgets/touch/TouchEffectManager.h"
#include "services/HuvrenManager.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/remote/URemoteManager.h"
#include "services/sharing/ScreenShotManager.h"
#include "services/sharing/ShareManager.h"

namespace wobu {

void RegisterFrameworkScenes(SceneManager& scenes, TemplateRegistry& templates) {
  scenes.Register("TransitionManager", [](Scene&) {
    GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
  });

  scenes.Register("ApplicationExitConfirmDialog", BuildApplicationExitConfirmDialog);
  scenes.Register("SaveFailedDialog", BuildSaveFailedDialog);
  SettingsDialogManager::Register(scenes);
  RegisterHuvrenPanelTemplates(templates);
  RegisterLoadingViewTemplates(templates);

  // Made once at start-up and kept across every scene change.
  templates.Register("DontDestroyObject", [](GameObject& root) {
    // The tables before the language, which loads its words from them.
    root.AddComponent<SpreadsheetDataManager>();
    root.AddComponent<LanguageManager>();
    root.AddComponent<SoundManager>();
    root.AddComponent<HuvrenManager>();
    root.AddComponent<BackButtonManager>();
    root.AddComponent<FadeManager>();
    root.AddComponent<URemoteManager>();
    root.AddComponent<GameCenterManager>();
    // The clock check and the reminder follow the app in and out of the background.
    root.AddComponent<TimeValidator>();
    root.AddComponent<LocalNotificationManager>();
    // The publisher's message pop-ups and the advertising overlay, above every scene.
    root.AddComponent<PopViewPresenter>();
    root.AddComponent<AdOverlay>();
    // The effect under every tap, over every screen and dialog.
    TouchEffectManager::Install(root.transform());
    // Measures the device once per run and lowers the drawing resolution of a slow one.
    root.AddComponent<ResolutionAdjustment>();
    // Pictures of the screen and sharing them, for every screen that offers it.
    root.AddComponent<ScreenShotManager>();
    root.AddComponent<ShareManager>();
  });
}

}  // namespace wobu

/*
 * Wires up services that must be ready before other code relies on them: analytics first, then the
 * reminder's word lookups, the persistent object, the two dialog handlers and the frame rate. The
 * lookups and handlers are only registered here and run later, when they are called for.
 */
#include "framework/startup/InitializeGameSettings.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/platform/Application.h"
#include "data/GameDataManager.h"
#include "data/notifications/LocalNotificationManager.h"
#include "framework/dialogs/ApplicationExitConfirmDialogManager.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServicesDataAnalyticsSink.h"

namespace wobu {

void InitializeGameSettings::Initialize() {
  AnalyticsManager::Initialize();
  ServicesDataAnalyticsSink::Install();
  // The reminder speaks the game's language.
  LocalNotificationManager::SetWords(
      [](int32_t id) {
        // The language manager is looked up at each call, not at registration, since it may not be
        // loaded yet. Until it is, the word is a single space.
        const LanguageManager* words = LanguageManager::Loaded();
        return words ? words->GetWordUI(id) : std::string(" ");
      },
      [](int32_t id) {
        const LanguageManager* words = LanguageManager::Loaded();
        return words ? words->getWord(id) : std::string(" ");
      });
  // A missing resource is logged and start-up goes on, so the handlers and frame rate below are
  // still set.
  Template persistent = TemplateRegistry::Current().Find("DontDestroyObject");
  if (persistent) {
    GameObject* go = persistent.Instantiate();
    DontDestroyOnLoad(go);
  } else {
    Log::Error("The resource DontDestroyObject is missing.");
  }
  BackButtonManager::SetGenericAction([] { ApplicationExitConfirmDialogManager::ShowDialog(); });
  GameDataManager::SetSaveFailedHandler(SaveFailedDialogManager::ShowDialog);
  Application::SetTargetFrameRate(60);
}

}  // namespace wobu

#include "framework/startup/InitializeGameSettings.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/platform/Application.h"
#include "data/GameDataManager.h"
#include "framework/dialogs/ApplicationExitConfirmDialogManager.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServicesDataAnalyticsSink.h"

namespace wobu {

void InitializeGameSettings::Initialize() {
  AnalyticsManager::Initialize();
  ServicesDataAnalyticsSink::Install();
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

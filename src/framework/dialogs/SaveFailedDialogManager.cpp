/*
 * Opens and closes the notice about a failed save. The show step puts both errors in the in-memory
 * cache, the scene's builder reads them back to choose the message, and Start reads them again to
 * log them. Both OK and the back key close it through backEntry_, and OnHided then frees the queue
 * and unloads the scene.
 */
#include "framework/dialogs/SaveFailedDialogManager.h"

#include "core/BehaviourExtensions.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/SupportMail.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void SaveFailedDialogManager::ShowDialog(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  // The errors are captured by value, which keeps both exceptions alive however long the request
  // waits.
  DialogManager::ShowDialog(
      [exceptionMain, exceptionBackup] {
        if (!TransitionManager::ExistsInstance()) {
          Log::Warning("The save-failed dialog cannot open without the scene switcher.");
          // Nothing opened, so nothing will close: let the next dialog have the queue.
          DialogManager::HideDialog();
          return;
        }
        // Must come before the load, since the cause is read from the cache while the scene is
        // built.
        GameDataManager::CacheSaveErrors(exceptionMain, exceptionBackup);
        TransitionManager::Instance()->LoadSceneAdditive(GameScenes::SaveFailedDialog, SceneType::Default);
      },
      DialogCategory::Other);
}

int SaveFailedDialogManager::MessageIdFor(SaveFailureCause cause) {
  switch (cause) {
    case SaveFailureCause::DiskFull: return 10904;
    case SaveFailureCause::ReadOnly: return 10960;
    case SaveFailureCause::NoPermission: return 10961;
    case SaveFailureCause::FolderMissing: return 10962;
    case SaveFailureCause::UnreadableCopy: return 10963;
    case SaveFailureCause::Other: return 10964;
  }
  // Reached only by a value outside the enumerators; it gets the same words as Other.
  return 10964;
}

SaveFailureCause SaveFailedDialogManager::CachedCause() {
  return SaveFailureCauseOf(LocalCacheManager::Load<std::exception_ptr>(ExceptionMainTag, nullptr),
                            LocalCacheManager::Load<std::exception_ptr>(ExceptionBackupTag, nullptr));
}

void SaveFailedDialogManager::Start() {
  DialogManagerParent::Start();
  s_current = this;
  exceptionMain = LocalCacheManager::Load<std::exception_ptr>(ExceptionMainTag, nullptr);
  exceptionBackup = LocalCacheManager::Load<std::exception_ptr>(ExceptionBackupTag, nullptr);
  Log::Error("Saving failed. Main copy: " + GameDataManager::Describe(exceptionMain) +
             "; backup copy: " + GameDataManager::Describe(exceptionBackup));
  Ref<SaveFailedDialogManager> self = this;
  backEntry_.Push(this, [self] {
    if (self) self->Hide();
  });
}

void SaveFailedDialogManager::OnOpenMailer() {
  // Asking for the mail does not close the dialog, so OK is still needed afterwards.
  if (isHiding) return;
  SupportMail::Open();
}

void SaveFailedDialogManager::OnHide() {
  if (isHiding) return;
  // Whatever opened over the title meanwhile, OK closes this dialog.
  backEntry_.Close();
}

void SaveFailedDialogManager::OnHided() {
  BehaviourExtensions::CallWaitForOneFrame(this, [] {
    // This may open the next waiting dialog straight away.
    DialogManager::HideDialog();
    if (TransitionManager* tm = TransitionManager::Instance()) tm->UnloadScene(GameScenes::SaveFailedDialog);
  });
}

}  // namespace wobu

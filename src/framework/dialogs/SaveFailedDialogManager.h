#pragma once
#include <exception>
#include <string>

#include "data/GameDataManager.h"
#include "data/SaveFailureCause.h"
#include "framework/dialogs/DialogManagerParent.h"
#include "framework/input/BackEntry.h"

namespace wobu {

// "Your progress could not be saved": shown when both copies of the progress record failed to
// save, naming the cause (full disk, read-only or missing folder, no permission, saved copies that
// could not be read). It offers the support mail; the game goes on with the record in memory.
class SaveFailedDialogManager : public DialogManagerParent {
 public:
  // "ExceptionMain" and "ExceptionBackup": where the show step leaves the two errors.
  static inline const std::string& ExceptionMainTag = GameDataManager::ExceptionMainTag;
  static inline const std::string& ExceptionBackupTag = GameDataManager::ExceptionBackupTag;

  // Queues the dialog (the handler GameDataManager calls).
  static void ShowDialog(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup);
  // The UI word that tells the player about the cause.
  static int MessageIdFor(SaveFailureCause cause);
  // The cause of the errors the show step left in the cache.
  static SaveFailureCause CachedCause();

  // Read back from the in-memory cache when the scene opens.
  std::exception_ptr exceptionMain;
  std::exception_ptr exceptionBackup;

  // The dialog on screen now, if any (the built-in player presses its OK).
  static SaveFailedDialogManager* Current() { return s_current.Get(); }

  void Start() override;
  void OnOpenMailer();
  void OnHide();
  void OnHided() override;

 private:
  static inline Ref<SaveFailedDialogManager> s_current;
  BackEntry backEntry_;
};

}  // namespace wobu

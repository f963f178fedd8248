#pragma once
#include <exception>
#include <string>

#include "data/GameDataManager.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// "Your progress could not be saved": shown when both copies of the progress record failed to
// save. It offers the support mail; the game goes on with the record in memory.
class SaveFailedDialogManager : public DialogManagerParent {
 public:
  // "ExceptionMain" and "ExceptionBackup": where the show step leaves the two errors.
  static inline const std::string& ExceptionMainTag = GameDataManager::ExceptionMainTag;
  static inline const std::string& ExceptionBackupTag = GameDataManager::ExceptionBackupTag;

  // Queues the dialog (the handler GameDataManager calls).
  static void ShowDialog(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup);

  // Read back from the in-memory cache when the scene opens.
  std::exception_ptr exceptionMain;
  std::exception_ptr exceptionBackup;

  void Start() override;
  void OnOpenMailer();
  void OnHide();
  void OnHided() override;
};

}  // namespace wobu

#pragma once
#include <string>

#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class SceneManager;

// The main screen's mission button before the mode is open: what score opens it.
class MissionLockDialogManager : public DialogManagerParent {
 public:
  static inline const std::string SceneName = "MissionLockDialog";

  static void ShowDialog();
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnHide();
  void Hide() override;
  void OnHided() override;

 private:
  bool hided_ = false;
};

}  // namespace wobu

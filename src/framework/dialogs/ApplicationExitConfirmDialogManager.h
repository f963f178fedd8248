#pragma once
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// "Quit the game?" — the dialog the back key opens with nothing else to close. It is loaded as
// a manual-unload scene, so a screen change behind it leaves it on screen. While it is up the
// game is held (GamePause): nothing moves behind it, and "No" resumes where the player was.
class ApplicationExitConfirmDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();

  void Start() override;
  void OnExit();
  void OnHide();
  void OnHided() override;
  void OnDestroy() override;

  // Whether the dialog holds the game now (from its show step to its close).
  static bool holding() { return holding_; }

 private:
  static void ReleaseHold();
  static inline bool holding_ = false;
};

}  // namespace wobu

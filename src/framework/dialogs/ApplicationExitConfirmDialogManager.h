#pragma once
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// "Quit the game?" — the dialog the back key opens with nothing else to close. It is loaded as
// a manual-unload scene, so a screen change behind it leaves it on screen.
class ApplicationExitConfirmDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();

  void Start() override;
  void OnExit();
  void OnHide();
  void OnHided() override;
};

}  // namespace wobu

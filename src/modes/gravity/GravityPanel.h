#pragma once
#include "modes/gravity/GravityPopUp.h"

namespace wobu {

// Announces once that the gravity mode has opened; its button walks the player there.
class GravityPanel : public GravityPopUp<GravityPanel> {
 public:
  static GravityPanel* Build();

  void Show();
  void EnterOnClick();
  void CloseOnClick();
};

}  // namespace wobu

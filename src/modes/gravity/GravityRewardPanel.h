#pragma once
#include "modes/gravity/GravityPopUp.h"

namespace wobu {

// Pays the gravity mode's coin reward, once: closing it adds the coins.
class GravityRewardPanel : public GravityPopUp<GravityRewardPanel> {
 public:
  static constexpr int kRewardCoins = 1000;

  static GravityRewardPanel* Build();

  void Show();
  void CloseOnClick();
};

}  // namespace wobu

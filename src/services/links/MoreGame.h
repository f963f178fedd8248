#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The channel store's more-games page; only on channel "1007".
class MoreGame : public LinkButton {
 public:
  void OpenMoreGame();

 protected:
  bool Visible() const override { return Channel() == "1007"; }
  void Clicked() override { OpenMoreGame(); }
};

}  // namespace wobu

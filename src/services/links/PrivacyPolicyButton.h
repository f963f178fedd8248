#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The publisher's privacy page, on every channel.
class PrivacyPolicyButton : public LinkButton {
 public:
  void ClickAction();

 protected:
  void Clicked() override { ClickAction(); }
};

}  // namespace wobu

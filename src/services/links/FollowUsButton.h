#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The publisher's follow-us page.
class FollowUsButton : public LinkButton {
 public:
  void OnClick();

 protected:
  void Clicked() override { OnClick(); }
};

}  // namespace wobu

#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The channel's privacy agreement page (a setting, "url_channel_privacy"); only on channel "1007".
class PrivacyAgreementBtn : public LinkButton {
 public:
  void OnPrivacyButtonClicked();

 protected:
  bool Visible() const override { return Channel() == "1007"; }
  void Clicked() override { OnPrivacyButtonClicked(); }
};

}  // namespace wobu

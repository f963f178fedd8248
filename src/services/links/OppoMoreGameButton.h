#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The OPPO store's game centre, only while the remote "BoolOppo" is true.
class OppoMoreGameButton : public LinkButton {
 public:
  void OnClick();

 protected:
  bool Visible() const override;
  void Clicked() override { OnClick(); }
};

}  // namespace wobu

#pragma once
#include "services/links/LinkButton.h"

namespace wobu {

// The contact details of the channels that ask for them: only on channels "1007" and "1008".
class Contact : public LinkButton {
 protected:
  bool Visible() const override { return Channel() == "1007" || Channel() == "1008"; }
};

}  // namespace wobu

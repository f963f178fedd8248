#pragma once
#include <cstdint>

#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// One open message pop-up of the publisher's utilities (HuvrenUtils::ShowPopView): the text
// and "OK". It follows the dialog life cycle: its close step is the back key's top entry, OK
// pops it, and when the closing clip ends the request leaves the queue and its callback runs.
class PopView : public DialogManagerParent {
 public:
  // The request shown (PopViewQueue's id).
  int64_t requestId = 0;

  void Start() override;
  void OnOk();
  void OnHided() override;

 private:
  bool closed_ = false;
};

}  // namespace wobu

#pragma once
#include <cstdint>
#include <memory>

#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

// One open message pop-up of the publisher's utilities (HuvrenUtils::ShowPopView): the text
// and "OK". It follows the dialog life cycle: its close step is the back key's top entry, OK
// pops it, and when the closing clip ends the request leaves the queue and its callback runs.
// The pop-up outlives screen changes, which empty the back stack or push their own entries: OK
// then closes it directly, and an entry of a pop-up already closed hands the press on.
class PopView : public DialogManagerParent {
 public:
  // The request shown (PopViewQueue's id).
  int64_t requestId = 0;

  void Start() override;
  void OnOk();
  void OnHided() override;

 private:
  bool closed_ = false;
  std::shared_ptr<bool> entrySpent_ = std::make_shared<bool>(false);

};

}  // namespace wobu

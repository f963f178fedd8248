#pragma once
#include <functional>
#include <memory>

#include "engine/object/Ref.h"

namespace wobu {

class Component;

// A dialog's or pop-up's entry on the back key's stack, recognisable by its flag. Closing it by a
// button pops the entry when it is on top, and otherwise spends it where it lies; a spent entry
// (or one whose owner is gone) hands a back press on to the entry below, so a pop-up that
// opened over the dialog and closed without its own entry never swallows the dialog's.
class BackEntry {
 public:
  // Pushes an entry that runs `close` (once) on a back press while `owner` lives.
  void Push(Component* owner, std::function<void()> close);
  // Closes the dialog as a back press would, whatever lies on the stack.
  void Close();
  // The owner went away by itself (without its closing action): the entry is spent, and is
  // taken off when it is the top one.
  void Spend();
  bool spent() const { return *spent_; }

 private:
  std::shared_ptr<bool> spent_ = std::make_shared<bool>(false);
  std::function<void()> close_;
};

}  // namespace wobu

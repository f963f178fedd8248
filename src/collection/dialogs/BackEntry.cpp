/*
 * Ties a dialog's close function to one entry on the back key's stack, so that the key and the
 * dialog's own buttons close it only once. The entry and its BackEntry share the `spent` flag.
 */
#include "collection/dialogs/BackEntry.h"

#include "engine/object/Component.h"
#include "framework/input/BackButtonManager.h"

namespace wobu {
namespace {

struct Entry {
  Ref<Component> owner;
  std::shared_ptr<bool> spent;
  std::function<void()> close;
  void operator()(bool pressed) const {
    // A spent or ownerless entry passes the press on to the next one instead of swallowing it.
    if (*spent || !owner) {
      if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction(pressed);
      return;
    }
    *spent = true;
    if (close) close();
  }
};

}  // namespace

void BackEntry::Push(Component* owner, std::function<void()> close) {
  close_ = close;
  if (BackButtonManager::ExistsInstance())
    BackButtonManager::Instance()->SetAction(std::function<void(bool)>(Entry{owner, spent_, std::move(close)}));
}

void BackEntry::Close() {
  if (*spent_) return;
  if (BackButtonManager::ExistsInstance()) {
    auto& stack = BackButtonManager::Instance()->backActionStack;
    if (!stack.empty()) {
      const Entry* top = stack.back().target<Entry>();
      // Only our own entry may be popped. With another on top, the code below closes directly and
      // leaves ours behind as spent.
      if (top && top->spent == spent_) {
        BackButtonManager::Instance()->PopAction(false);
        return;
      }
    }
  }
  *spent_ = true;
  if (close_) close_();
}

}  // namespace wobu

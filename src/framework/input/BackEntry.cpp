/*
 * Makes a dialog's close action run at most once, whether a back press or a button triggers it.
 * The entry on the stack and the BackEntry share one flag, and whichever closes first sets it.
 */
#include "framework/input/BackEntry.h"

#include "engine/object/Component.h"
#include "framework/input/BackButtonManager.h"

namespace wobu {
namespace {

struct Entry {
  Ref<Component> owner;
  std::shared_ptr<bool> spent;
  std::function<void()> close;
  void operator()(bool pressed) const {
    if (*spent || !owner) {
      // PopAction has already removed this entry, so this call reaches the one below; several
      // spent entries are skipped in turn.
      if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction(pressed);
      return;
    }
    *spent = true;
    if (close) close();
  }
};

}  // namespace

void BackEntry::Push(Component* owner, std::function<void()> close) {
  // Kept here as well, for a Close() that finds its entry covered or absent.
  close_ = close;
  if (BackButtonManager::ExistsInstance())
    BackButtonManager::Instance()->SetAction(std::function<void(bool)>(Entry{owner, spent_, std::move(close)}));
}

namespace {

// Whether the top of the back key's stack is the entry of that flag.
bool OnTop(const std::shared_ptr<bool>& spent) {
  if (!BackButtonManager::ExistsInstance()) return false;
  auto& stack = BackButtonManager::Instance()->backActionStack;
  if (stack.empty()) return false;
  const Entry* top = stack.back().target<Entry>();
  // Compares the pointers, not the flag values, to tell dialogs apart.
  return top && top->spent == spent;
}

}  // namespace

void BackEntry::Close() {
  if (*spent_) return;
  if (OnTop(spent_)) {
    BackButtonManager::Instance()->PopAction(false);
    return;
  }
  *spent_ = true;
  if (close_) close_();
}

void BackEntry::Spend() {
  if (*spent_) return;
  if (OnTop(spent_)) BackButtonManager::Instance()->DestroyOneAction();
  *spent_ = true;
}

}  // namespace wobu

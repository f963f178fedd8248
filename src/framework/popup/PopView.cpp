#include "framework/popup/PopView.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "framework/input/BackButtonManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {

namespace {

// The pop-up's back entry, recognisable on the stack by its type and its flag.
struct PopBackEntry {
  Ref<PopView> view;
  std::shared_ptr<bool> spent;
  void operator()(bool pressed) const {
    if (*spent || !view || view->isHiding) {
      // Closed by its button already: the press belongs to the entry below.
      if (BackButtonManager* back = BackButtonManager::Instance()) back->PopAction(pressed);
      return;
    }
    *spent = true;
    view->Hide();
  }
};

}  // namespace

void PopView::Start() {
  DialogManagerParent::Start();
  if (BackButtonManager* back = BackButtonManager::Instance()) {
    back->SetAction(std::function<void(bool)>(PopBackEntry{this, entrySpent_}));
  } else {
    Log::Warning("The message pop-up has no back key entry.");
  }
}

void PopView::OnOk() {
  if (isHiding) return;
  BackButtonManager* back = BackButtonManager::Instance();
  if (back && !back->backActionStack.empty()) {
    const auto* top = back->backActionStack.back().target<PopBackEntry>();
    if (top && top->spent == entrySpent_) {
      back->PopAction(false);  // ours is on top
      return;
    }
  }
  *entrySpent_ = true;
  Hide();
}

void PopView::OnHided() {
  if (closed_) return;
  closed_ = true;
  Destroy(gameObject());
  const PopViewQueue::Request* current = PopViewQueue::Current();
  if (current && current->id == requestId) PopViewQueue::CloseCurrent();
}

}  // namespace wobu

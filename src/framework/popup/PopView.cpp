#include "framework/popup/PopView.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "framework/input/BackButtonManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {

void PopView::Start() {
  DialogManagerParent::Start();
  Ref<PopView> self = this;
  if (BackButtonManager* back = BackButtonManager::Instance()) {
    back->SetAction([self] {
      if (self) self->Hide();
    });
  } else {
    Log::Warning("The message pop-up has no back key entry.");
  }
}

void PopView::OnOk() {
  if (isHiding) return;
  if (BackButtonManager* back = BackButtonManager::Instance()) {
    back->PopAction(false);
  } else {
    Hide();
  }
}

void PopView::OnHided() {
  if (closed_) return;
  closed_ = true;
  Destroy(gameObject());
  const PopViewQueue::Request* current = PopViewQueue::Current();
  if (current && current->id == requestId) PopViewQueue::CloseCurrent();
}

}  // namespace wobu

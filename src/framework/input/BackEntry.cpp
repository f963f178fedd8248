#include "framework/input/BackEntry.h"

#include "framework/input/BackButtonManager.h"

namespace wobu {

void BackEntry::Push(std::function<void()> close) {
  if (!BackButtonManager::ExistsInstance()) return;
  BackButtonManager* back = BackButtonManager::Instance();
  back->SetAction(std::move(close));
  depth_ = back->backActionStack.size();
}

bool BackEntry::OnTop() const {
  return depth_ != 0 && BackButtonManager::ExistsInstance() &&
         BackButtonManager::Instance()->backActionStack.size() == depth_;
}

bool BackEntry::PopAndRun() {
  if (!OnTop()) {
    depth_ = 0;
    return false;
  }
  depth_ = 0;
  BackButtonManager::Instance()->PopAction(false);
  return true;
}

void BackEntry::Drop() {
  if (OnTop()) BackButtonManager::Instance()->DestroyOneAction();
  depth_ = 0;
}

}  // namespace wobu

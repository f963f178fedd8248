/*
 * Builds the review prompt and closes it again. Show creates the object and leaves the callback in
 * it. OnGoReivew opens the review page and then joins OnCancel, the one place that hides the view,
 * runs the callback and destroys the object.
 */
#include "services/links/ReviewView.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "services/HuvrenUtils.h"

namespace wobu {

ReviewView* ReviewView::Show(std::function<void()> onClosed) {
  Template look = TemplateRegistry::Current().Find(ResourcePath);
  if (!look) {
    // The caller's flow must go on even without the prompt.
    Log::Error("The resource " + ResourcePath + " is missing.");
    if (onClosed) onClosed();
    return nullptr;
  }
  GameObject* go = look.Instantiate();
  go->transform()->SetLocalScale({1, 1, 1});
  ReviewView* view = go->GetComponent<ReviewView>();
  // A template without the component gets one here, so the view is usable either way.
  if (!view) view = go->AddComponent<ReviewView>();
  view->onClosed_ = std::move(onClosed);
  HuvrenUtils::AddReviewLog();
  return view;
}

void ReviewView::OnGoReivew() {
  HuvrenUtils::OpenReviewURL();
  OnCancel();
}

void ReviewView::OnCancel() {
  gameObject()->SetActive(false);
  // Moved out and cleared before the call, so a second OnCancel, even from inside the callback,
  // finds nothing to run.
  std::function<void()> closed = std::move(onClosed_);
  onClosed_ = nullptr;
  if (closed) closed();
  Destroy(gameObject());
}

}  // namespace wobu

/*
 * Polls the pop-up queue every frame and builds a dialog for its current request when none is on
 * screen. `view_` is the only gate between requests: once that pop-up is gone, the next Update
 * asks the queue again.
 */
#include "framework/popup/PopViewPresenter.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/PopView.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {
namespace {
constexpr int kOkId = 10117;
}

void PopViewPresenter::Awake() { duplicate_ = CheckInstance(); }

void PopViewPresenter::Update() {
  // The extra copy found in Awake stays idle, so two presenters cannot draw the same request
  // twice.
  if (duplicate_ || view_) return;
  if (PopViewQueue::Current()) Open();
}

void PopViewPresenter::Open() {
  const PopViewQueue::Request* request = PopViewQueue::Current();
  DialogFrame f =
      DialogKit::BuildDialog("PopView", DialogStyle::kPopViewOrder, {DialogStyle::kPanelWidth, 440}, transform());
  auto* view = f.root->AddComponent<PopView>();
  view->dialogAnimator = f.animator;
  view->requestId = request->id;
  DialogKit::IconBadge(f.panel, "UI/Icons/Info", DialogStyle::kPrimary);
  DialogKit::Body(f.panel, request->text, 92, 176);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  row->SetSizeDelta({-260, DialogStyle::kButtonHeight});
  // The listener holds a Ref, not the raw pointer, so a press that arrives after the pop-up is
  // destroyed does nothing.
  Ref<PopView> self = view;
  DialogKit::MakeButton(row, UiWords::Get(kOkId), DialogKit::ButtonStyle::Primary, {260, 104}, "Ok")->onClick.AddListener([self] {
    if (self) self->OnOk();
  });
  view_ = view;
}

}  // namespace wobu

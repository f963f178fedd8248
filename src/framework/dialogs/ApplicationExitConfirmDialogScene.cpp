/*
 * Builds the quit question from the dialog kit and adds its controller to the frame's root. Yes
 * leads to OnExit, which quits, and No to OnHide, which starts the closing.
 */
#include "framework/dialogs/ApplicationExitConfirmDialogScene.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/ApplicationExitConfirmDialogManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {
constexpr int kQuestionId = 10901;
constexpr int kYesId = 10902;
constexpr int kNoId = 10903;
}  // namespace

void BuildApplicationExitConfirmDialog(Scene&) {
  DialogFrame f = DialogKit::BuildDialog("ApplicationExitConfirmDialog", DialogStyle::kExitDialogOrder,
                                         {DialogStyle::kPanelWidth, 400});
  auto* dialog = f.root->AddComponent<ApplicationExitConfirmDialogManager>();
  // Hide only sets a flag and a trigger on this animator, and Start listens to it for OnHided;
  // left unset, Hide would not bring about the closing step.
  dialog->dialogAnimator = f.animator;
  DialogKit::IconBadge(f.panel, "UI/Icons/Exit", DialogStyle::kAccent);
  // The question takes the place of a title, so the body text gets title size and bold.
  DialogKit::Body(f.panel, UiWords::Get(kQuestionId), 92, 170, DialogStyle::kTitleSize)->font = FontFace::Bold;
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Ref<ApplicationExitConfirmDialogManager> self = dialog;
  DialogKit::MakeButton(row, UiWords::Get(kYesId), DialogKit::ButtonStyle::Secondary, {260, 104}, "Yes")->onClick.AddListener([self] {
    if (self) self->OnExit();
  });
  DialogKit::MakeButton(row, UiWords::Get(kNoId), DialogKit::ButtonStyle::Primary, {260, 104}, "No")->onClick.AddListener([self] {
    if (self) self->OnHide();
  });
}

}  // namespace wobu

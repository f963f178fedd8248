/*
 * Lays out the notice about a failed save: a title, a message chosen from the cause, and two
 * buttons, of which Mail leaves the dialog open and Ok closes it.
 */
#include "framework/dialogs/SaveFailedDialogScene.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/SaveFailedDialogManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {
constexpr int kTitleId = 10914;
constexpr int kContactId = 10805;
constexpr int kOkId = 10117;
}  // namespace

void BuildSaveFailedDialog(Scene&) {
  DialogFrame f =
      DialogKit::BuildDialog("SaveFailedDialog", DialogStyle::kDialogOrder, {DialogStyle::kPanelWidth, 540});
  auto* dialog = f.root->AddComponent<SaveFailedDialogManager>();
  // It must be set before Start runs, because Start attaches the OnHided handler to it.
  dialog->dialogAnimator = f.animator;
  DialogKit::IconBadge(f.panel, "UI/Icons/Warning", DialogStyle::kWarning);
  DialogKit::Title(f.panel, UiWords::Get(kTitleId), 92);
  // The show step left the two errors in the cache before this scene was loaded.
  DialogKit::Body(f.panel, UiWords::Get(SaveFailedDialogManager::MessageIdFor(SaveFailedDialogManager::CachedCause())),
                  186, 176);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  // The handlers test this Ref, so a click that comes after the dialog is gone reaches nothing.
  Ref<SaveFailedDialogManager> self = dialog;
  DialogKit::MakeButton(row, UiWords::Get(kContactId), DialogKit::ButtonStyle::Secondary, {260, 104}, "Mail")->onClick.AddListener([self] {
    if (self) self->OnOpenMailer();
  });
  DialogKit::MakeButton(row, UiWords::Get(kOkId), DialogKit::ButtonStyle::Primary, {260, 104}, "Ok")->onClick.AddListener([self] {
    // Goes to OnHide rather than Hide, so the back entry pushed in Start is closed too.
    if (self) self->OnHide();
  });
}

}  // namespace wobu

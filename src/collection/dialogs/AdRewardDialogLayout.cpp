/*
 * Builds the widgets both video offers share and connects them to a dialog. Build creates the tree
 * and returns plain pointers into it; the caller then adds its AdRewardDialog to the root and
 * calls Bind, which hands over the pointers and the button clicks. Only the root's name and the
 * word on the video button differ between offers here. Bind needs a layout that Build has filled,
 * since it uses the buttons without testing them.
 */
#include "collection/dialogs/AdRewardDialogLayout.h"

#include "collection/dialogs/AdRewardDialog.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {

constexpr float kWidth = 620.0f;
constexpr float kHeight = 860.0f;


}  // namespace

AdRewardDialogLayout AdRewardDialogLayout::Build(const std::string& name, int yesWordId) {
  AdRewardDialogLayout l;
  DialogFrame f = DialogKit::BuildDialog(name, DialogStyle::kDialogOrder, {kWidth, kHeight});
  l.root = f.root;
  l.dialogAnimator = f.animator;
  l.panel = f.panel;
  DialogKit::Title(l.panel, UiWords::Get(10404), 50);

  // The presentation's animator sits on this object, with the rays, prize and burst as its
  // children.
  RectTransform* stage = DialogKit::Place("Presentation", l.panel, {0.5f, 0.5f}, {0, 150}, {520, 340});
  CollectionDialogKit::Picture(DialogKit::Place("Rays", stage, {0.5f, 0.5f}, {0, 0}, {460, 460}), "UI/Rays", Color(1, 0.84f, 0.42f, 0.7f));
  RectTransform* prize = DialogKit::Place("Prize", stage, {0.5f, 0.5f}, {0, 0}, {260, 260});
  l.prize = CollectionDialogKit::Picture(prize, nullptr, Color::white());
  RectTransform* burst = DialogKit::Place("Burst", stage, {0.5f, 0.5f}, {0, 0}, {200, 200});
  CollectionDialogKit::Picture(burst, "UI/Ring", Color::FromHex("#FFD56B"));
  // Hidden from the start, so the burst is not on screen while the offer is still open.
  burst->gameObject()->SetActive(false);
  l.presentation = stage->gameObject()->AddComponent<Animator>();
  // Unscaled time keeps the presentation running while game time is stopped. Its OnEnd event
  // closes a granted dialog, so a stalled animation would leave it open.
  l.presentation->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  l.presentation->SetController("Animations/Collection/AdReward.json");

  // The width is 620 - 96 = 524, which leaves 48 on either side when centred; the video button
  // uses the same width.
  RectTransform* nameRect = DialogKit::Place("Name", l.panel, {0.5f, 0.5f}, {0, -55}, {kWidth - 96, 70});
  // Left empty here; AdRewardDialog::Start writes the row's name once it has loaded the row.
  l.nameText = CollectionDialogKit::Line(nameRect, "", 46, FontFace::Bold);

  // Before it is granted: the offer's buttons.
  RectTransform* before = DialogKit::Place("Before", l.panel, {0.5f, 0.0f}, {0, 0}, {kWidth, 340});
  l.before = before->gameObject();
  RectTransform* yesSpot = DialogKit::Place("YesSpot", before, {0.5f, 0.0f}, {0, 176}, {kWidth - 96, 108});
  l.yes = DialogKit::MakeButton(yesSpot, UiWords::Get(yesWordId), DialogKit::ButtonStyle::Primary,
                                {kWidth - 96, 108}, "YesButton");
  RectTransform* noSpot = DialogKit::Place("NoSpot", before, {0.5f, 0.0f}, {0, 48}, {320, 96});
  l.no = DialogKit::MakeButton(noSpot, UiWords::Get(10103), DialogKit::ButtonStyle::Secondary, {320, 96},
                               "NoButton");
  // After: "Get!".
  RectTransform* after = DialogKit::Place("After", l.panel, {0.5f, 0.0f}, {0, 110}, {kWidth - 96, 140});
  Text* got = CollectionDialogKit::Line(after, UiWords::Get(10308), 80, FontFace::Bold);
  got->SetColor(DialogStyle::kAccent);
  l.after = after->gameObject();
  // OnResult swaps the two groups on a grant, so this one has to start hidden while `before` is
  // visible.
  l.after->SetActive(false);

  // Anchored to the panel's top right corner and moved 24 outwards both ways, so the button
  // overlaps the edge.
  RectTransform* closeSpot = DialogKit::Place("CloseSpot", l.panel, {1.0f, 1.0f}, {24, 24}, {92, 92});
  l.close = DialogKit::MakeIconButton(closeSpot, "UI/Icons/Close", DialogStyle::kSecondary, 92);
  l.close->gameObject()->SetName("CloseButton");
  return l;
}

void AdRewardDialogLayout::Bind(AdRewardDialog& dialog) const {
  dialog.dialogAnimator = dialogAnimator;
  // Two animators with separate jobs: this one receives the "Get" trigger, while dialogAnimator
  // decides whether Hide has a closing animation to wait for.
  dialog.animator = presentation;
  dialog.beforeEffect = before;
  dialog.afterEffect = after;
  dialog.nameTexts.push_back(nameText);
  // The listeners belong to the buttons, so they hold a Ref and do nothing once the dialog is
  // gone.
  Ref<AdRewardDialog> self = &dialog;
  yes->onClick.AddListener([self] {
    if (self) self->OnYes();
  });
  no->onClick.AddListener([self] {
    if (self) self->OnNo();
  });
  close->onClick.AddListener([self] {
    if (self) self->OnHide();
  });
}

}  // namespace wobu

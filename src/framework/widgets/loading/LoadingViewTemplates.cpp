/*
 * Builds the two loading notices in code and registers the builders under the paths by which the
 * views load them. Each builder makes a canvas under the root, lays the backdrop before the card,
 * and adds the view component that Show looks for on the instance. The card is shared: both pass
 * their own width and get the text back, which the full-screen view keeps to animate its dots.
 */
#include "framework/widgets/loading/LoadingViewTemplates.h"

#include "core/Rotate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "framework/widgets/loading/LoadingView.h"
#include "framework/widgets/loading/PopLoadingView.h"

namespace wobu {
namespace {

// Tied to the pop views' order, so the notices stay twenty below it if that value changes.
constexpr int kLoadingOrder = DialogStyle::kPopViewOrder - 20;

// A card with a turning arc and the word under it; returns the word's text.
Text* LoadingCard(Transform* canvas, float width) {
  RectTransform* panel = DialogKit::Panel(canvas, {width, 230}, DialogStyle::kPanel);
  RectTransform* ring = DialogKit::Place("Spinner", panel, {0.5f, 1}, {0, -34}, {88, 88});
  Image* track = ring->gameObject()->AddComponent<Image>();
  track->SetSprite(Resources::LoadSprite("UI/Ring"));
  // The arc's colour at alpha 0.25, so the whole ring shows as a faint track behind the arc.
  track->SetColor({DialogStyle::kPrimary.r, DialogStyle::kPrimary.g, DialogStyle::kPrimary.b, 0.25f});
  track->raycastTarget = false;
  RectTransform* arcRect = DialogKit::CreateRect("Arc", ring);
  arcRect->Stretch();
  Image* arc = arcRect->gameObject()->AddComponent<Image>();
  arc->SetSprite(Resources::LoadSprite("UI/Ring"));
  arc->type = Image::Type::Filled;
  arc->fillMethod = Image::FillMethod::Radial360;
  // 0.3 of a full turn is an arc of 108 degrees.
  arc->SetFillAmount(0.3f);
  arc->SetColor(DialogStyle::kPrimary);
  arc->raycastTarget = false;
  // The rotation sits on the arc, a child of the ring, so the track itself stays still.
  arcRect->gameObject()->AddComponent<Rotate>()->speed = 6;
  // Padding comes off both sides: at a padding of 20, a 360 wide card would leave 320 for the
  // word.
  RectTransform* label = DialogKit::Place("LoadingText", panel, {0.5f, 0}, {0, 30}, {width - 2 * DialogStyle::kPadding, 70});
  Text* text = DialogKit::Label(label, UiWords::Get(10905), DialogStyle::kBodySize, DialogStyle::kInk,
                                TextAnchor::MiddleCenter, FontFace::Bold);
  return text;
}

void BuildLoadingView(GameObject& root) {
  GameObject* canvas = DialogKit::CreateCanvas("LoadingCanvas", kLoadingOrder, root.transform());
  DialogKit::Backdrop(canvas->transform(), 0.45f);
  auto* view = root.AddComponent<LoadingView>();
  // Without this reference the view's coroutine skips the text and the dots would not move.
  view->_loadingText = LoadingCard(canvas->transform(), 360);
}

void BuildPopLoadingView(GameObject& root) {
  GameObject* canvas = DialogKit::CreateCanvas("PopLoadingCanvas", kLoadingOrder, root.transform());
  // A clear catcher: the screen stays visible, but nothing under the card reacts.
  DialogKit::Backdrop(canvas->transform(), 0.0f);
  // This view has no text field to fill, so its word stays without dots.
  root.AddComponent<PopLoadingView>();
  LoadingCard(canvas->transform(), 300)->SetText(UiWords::Get(10905));
}

}  // namespace

void RegisterLoadingViewTemplates(TemplateRegistry& templates) {
  templates.Register(LoadingView::ResourcePath, BuildLoadingView);
  templates.Register(PopLoadingView::ResourcePath, BuildPopLoadingView);
}

}  // namespace wobu

/*
 * Builds a card whose place is decided from outside: AdOverlay calls Place in each frame the
 * native ad is visible, so the card follows the rectangle the service reports. The root spans the
 * canvas but has no image, so only the card's face can take taps.
 */
#include "framework/ads/AdNativeView.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdCard.h"
#include "framework/widgets/DialogKit.h"

namespace wobu {

AdNativeView* AdNativeView::Build(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("Native", parent);
  root->Stretch();
  auto* view = root->gameObject()->AddComponent<AdNativeView>();
  RectTransform* card = DialogKit::CreateRect("Card", root);
  // Anchor and pivot both sit at the top left, which Place relies on to use the rectangle's corner
  // directly. The size here only holds until the first Place.
  card->SetAnchors({0, 1}, {0, 1});
  card->SetPivot({0, 1});
  card->SetSizeDelta({400, 300});
  RectTransform* face = DialogKit::CreateRect("Face", card);
  face->Stretch();
  Image* image = face->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite("UI/Panel"));
  image->type = Image::Type::Sliced;
  image->border = {44, 44, 44, 44};
  AdCard::AppLine(card, 28, 36);
  RectTransform* tag = AdCard::AdTag(card, 30);
  tag->SetAnchors({1, 1}, {1, 1});
  tag->SetPivot({1, 1});
  tag->SetAnchoredPosition({-18, -16});
  view->card = card;
  return view;
}

void AdNativeView::Place(Rect screenRect, float scaleFactor) {
  if (!card || scaleFactor <= 0) return;
  // Canvas y grows upwards, so the distance from the top is negated: a top left of (100, 300)
  // pixels at a scale of 2 becomes (50, -150).
  card->SetAnchoredPosition({screenRect.x / scaleFactor, -screenRect.y / scaleFactor});
  card->SetSizeDelta({screenRect.width / scaleFactor, screenRect.height / scaleFactor});
}

}  // namespace wobu

/*
 * Lays out the strip once as a tree of rectangles and has no per-frame work: after Build returns,
 * AdOverlay only switches the object on and off. The app line and the tag come from AdCard, which
 * the other ad views share. Words are read while building, so a new language needs a newly built
 * strip.
 */
#include "framework/ads/AdBannerView.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdCard.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {
constexpr int kPlayFreeId = 10915;
}

AdBannerView* AdBannerView::Build(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("Banner", parent);
  root->SetAnchors({0, 0}, {1, 0});
  root->SetPivot({0.5f, 0});
  root->SetSizeDelta({0, kHeight});
  // The strip catches its taps: a banner is not part of the game.
  Image* strip = root->gameObject()->AddComponent<Image>();
  strip->SetColor(Color::FromBytes(0xfd, 0xfb, 0xff));
  auto* view = root->gameObject()->AddComponent<AdBannerView>();
  RectTransform* rim = DialogKit::CreateRect("Rim", root);
  rim->SetAnchors({0, 1}, {1, 1});
  rim->SetPivot({0.5f, 1});
  rim->SetSizeDelta({0, 5});
  Image* line = rim->gameObject()->AddComponent<Image>();
  line->SetColor(Color::FromBytes(0xd6, 0xcf, 0xe6));
  line->raycastTarget = false;

  RectTransform* content = DialogKit::CreateRect("Content", root);
  // Leaves 210 units on the right for the pill; with AppLine's own inset of 16 the name ends 226
  // units from the strip's edge.
  content->Stretch(0, 0, 210, 0);
  AdCard::AppLine(content, 16, 32);

  RectTransform* get = DialogKit::Place("Get", root, {1, 0.5f}, {-44, -12}, {170, 62});
  Image* pill = get->gameObject()->AddComponent<Image>();
  pill->SetSprite(Resources::LoadSprite("UI/ButtonFace"));
  pill->type = Image::Type::Sliced;
  pill->border = {31, 31, 31, 31};
  // The corner is half the pill's height, 62 / 2 = 31, and the multiplier scales down from the
  // border of 44 that the film's larger button uses with this sprite.
  pill->pixelsPerUnitMultiplier = 44.0f / 31.0f;
  pill->SetColor(DialogStyle::kAccent);
  pill->raycastTarget = false;
  RectTransform* label = DialogKit::CreateRect("Label", get);
  label->Stretch(14, 6, 14, 4);
  Text* text = DialogKit::Label(label, UiWords::Get(kPlayFreeId), 28, Color::white(), TextAnchor::MiddleCenter,
                                FontFace::Bold);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 14;
  text->resizeTextMaxSize = 28;

  // AdTag sets only a size, so the corner it hangs from is chosen here.
  RectTransform* tag = AdCard::AdTag(root, 24);
  tag->SetAnchors({1, 1}, {1, 1});
  tag->SetPivot({1, 1});
  tag->SetAnchoredPosition({-6, -6});
  return view;
}

}  // namespace wobu

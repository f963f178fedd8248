/*
 * Builds a full-screen dim layer with a card on it, then lets AdOverlay drive it through Tick
 * while the interstitial is showing. Build keeps references to the two parts that move, the card
 * and the time bar, and Tick computes both afresh from the elapsed time, so no animation state is
 * stored. The close button does not hide anything itself: it tells HuvrenAdManager, and AdOverlay
 * hides the view once the manager stops reporting it as showing.
 */
#include "framework/ads/AdInterstitialView.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdCard.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {
namespace {
constexpr int kPlayFreeId = 10915;
}

AdInterstitialView* AdInterstitialView::Build(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("Interstitial", parent);
  root->Stretch();
  // Covers the whole screen and stays a raycast target, so taps beside the card do not reach the
  // game beneath.
  Image* dim = root->gameObject()->AddComponent<Image>();
  dim->SetColor({0.05f, 0.04f, 0.12f, 0.82f});
  auto* view = root->gameObject()->AddComponent<AdInterstitialView>();

  RectTransform* card = DialogKit::Panel(root, {620, 860}, Color::white());
  view->card = card;
  // The promotion's picture: sky, hills and a little stack of jelly blocks.
  RectTransform* art = DialogKit::CreateRect("Art", card);
  // The bottom inset of 330 clears the info block, which ends at 150 + 170 = 320 units above the
  // card's lower edge.
  art->Stretch(24, 330, 24, 24);
  Image* sky = art->gameObject()->AddComponent<Image>();
  sky->SetSprite(Resources::LoadSprite("UI/Soft"));
  sky->type = Image::Type::Sliced;
  sky->border = {40, 40, 40, 40};
  sky->SetColor(Color::FromBytes(0x8f, 0xd3, 0xff));
  sky->raycastTarget = false;
  RectTransform* hills = DialogKit::CreateRect("Hills", art);
  hills->SetAnchors({0, 0}, {1, 0});
  hills->SetPivot({0.5f, 0});
  hills->SetSizeDelta({0, 200});
  Image* h = hills->gameObject()->AddComponent<Image>();
  h->SetSprite(Resources::LoadSprite("UI/AdFilm/Hills"));
  h->raycastTarget = false;
  const Color colors[] = {Color::FromBytes(0xff, 0x7a, 0x6b), Color::FromBytes(0xff, 0xc4, 0x4d),
                          Color::FromBytes(0x5c, 0xc9, 0x6b)};
  for (int i = 0; i < 3; ++i) {
    // Blocks are 109 high but only 96 apart, so each overlaps the one below by 13 units. The
    // middle one is shifted the other way to make the stack look uneven.
    RectTransform* block = DialogKit::Place("Block", art, {0.5f, 0}, {i == 1 ? 10.0f : -6.0f, 120 + 96.0f * i},
                                            {140, 109});
    block->SetPivot({0.5f, 0});
    Image* b = block->gameObject()->AddComponent<Image>();
    b->SetSprite(Resources::LoadSprite("UI/AdFilm/Block"));
    b->SetColor(colors[i]);
    b->raycastTarget = false;
  }
  RectTransform* sun = DialogKit::Place("Sun", art, {1, 1}, {-24, -24}, {130, 130});
  Image* s = sun->gameObject()->AddComponent<Image>();
  s->SetSprite(Resources::LoadSprite("UI/AdFilm/Sun"));
  s->raycastTarget = false;

  RectTransform* info = DialogKit::CreateRect("Info", card);
  info->SetAnchors({0, 0}, {1, 0});
  info->SetPivot({0.5f, 0});
  info->SetSizeDelta({0, 170});
  info->SetAnchoredPosition({0, 150});
  AdCard::AppLine(info, 36, 44);

  RectTransform* row = DialogKit::ButtonRow(card, 40);
  row->SetSizeDelta({-200, DialogStyle::kButtonHeight});
  DialogKit::MakeButton(row, UiWords::Get(kPlayFreeId), DialogKit::ButtonStyle::Accent);

  RectTransform* tag = AdCard::AdTag(card, 40);
  tag->SetAnchors({0, 1}, {0, 1});
  tag->SetPivot({0, 1});
  tag->SetAnchoredPosition({40, -40});

  RectTransform* closeAt = DialogKit::Place("Close", card, {1, 1}, {22, 22}, {84, 84});
  // With the pivot in the middle, the position below is that of the button's centre: 14 units
  // inside the corner, so a button of 84 sticks out 28 units past the card on both sides.
  closeAt->SetPivot({0.5f, 0.5f});
  closeAt->SetAnchoredPosition({-14, -14});
  Button* close = DialogKit::MakeIconButton(closeAt, "UI/Icons/Close", DialogStyle::kInkSoft, 84);
  // The listener tests a Ref when it is clicked instead of holding a bare pointer, because
  // AdOverlay destroys and rebuilds its views when the language changes.
  Ref<AdInterstitialView> self = view;
  close->onClick.AddListener([self] {
    if (self) self->Close();
  });

  // The time left, a thin bar across the top of the picture.
  RectTransform* track = DialogKit::CreateRect("Time", art);
  track->SetAnchors({0, 1}, {1, 1});
  track->SetPivot({0.5f, 1});
  track->SetSizeDelta({-220, 10});
  track->SetAnchoredPosition({0, -30});
  Image* trackImage = track->gameObject()->AddComponent<Image>();
  trackImage->SetColor({1, 1, 1, 0.55f});
  trackImage->raycastTarget = false;
  RectTransform* barRect = DialogKit::CreateRect("Bar", track);
  barRect->Stretch();
  Image* bar = barRect->gameObject()->AddComponent<Image>();
  bar->SetColor(DialogStyle::kAccent);
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->raycastTarget = false;
  view->bar = bar;
  return view;
}

void AdInterstitialView::Tick(float elapsed, float length) {
  // Runs from full to empty: 2 seconds into a length of 8 leaves 0.75. A length of zero shows an
  // empty bar instead of dividing by it.
  if (bar) bar->SetFillAmount(length > 0 ? 1.0f - Mathf::Clamp01(elapsed / length) : 0.0f);
  if (card) {
    // A quick pop as it appears.
    const float k = Mathf::Clamp01(elapsed / 0.2f);
    // Eases out from 0.9 to 1 over 0.2 seconds: halfway, k = 0.5 gives 0.975. Later k stays
    // clamped at 1 and the card keeps its full size.
    const float s = 0.9f + 0.1f * (1.0f - (1.0f - k) * (1.0f - k));
    card->SetLocalScale({s, s, 1});
  }
}

void AdInterstitialView::Close() { HuvrenAdManager::Instance().CloseInterstitial(); }

}  // namespace wobu

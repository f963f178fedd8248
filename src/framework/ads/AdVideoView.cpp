/*
 * Builds an animated film from a few sprites and plays it from the numbers AdOverlay passes to
 * Tick. Build creates everything once and stores references to the moving parts; their order in
 * the clouds and blocks lists sets their speed, start and height. Tick derives each pose from the
 * elapsed time alone, so the frame rate does not change the motion, while the countdown, ring and
 * progress bar follow the remaining time reported by the service. Skip only passes the request to
 * HuvrenAdManager.
 */
#include "framework/ads/AdVideoView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {
namespace {

constexpr int kSponsoredId = 10910;
constexpr int kSkipId = 10911;
constexpr int kRewardInId = 10912;
constexpr int kPlayFreeId = 10915;

constexpr float kGround = 250.0f;     // top of the hills, canvas units from the bottom
constexpr float kBlockHeight = 115.0f;  // a block's resting height in the stack (with overlap)
constexpr float kDropEvery = 0.55f;
constexpr float kDropTime = 0.32f;
const Color kBlockColors[] = {Color::FromBytes(0xff, 0x7a, 0x6b), Color::FromBytes(0xff, 0xc4, 0x4d),
                              Color::FromBytes(0x5c, 0xc9, 0x6b), Color::FromBytes(0x4f, 0xb3, 0xff)};

// Not a raycast target, so taps on the picture go through to the sky behind it, which swallows
// them.
Image* Picture(RectTransform* rt, const char* sprite, Color tint = Color::white()) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(sprite));
  image->SetColor(tint);
  image->raycastTarget = false;
  return image;
}

Image* Fill(RectTransform* rt, Color color) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// A dark translucent pill with a label, for the film's own controls.
RectTransform* Pill(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* pill = DialogKit::Place(name, parent, anchor, position, size);
  Image* back = pill->gameObject()->AddComponent<Image>();
  back->SetSprite(Resources::LoadSprite("UI/Soft"));
  back->type = Image::Type::Sliced;
  back->border = {size.y * 0.5f, size.y * 0.5f, size.y * 0.5f, size.y * 0.5f};
  // Corners are half the height, and the multiplier shrinks a border of 40 to match: a pill 68
  // high gets corners of 34 and a multiplier of about 1.18.
  back->pixelsPerUnitMultiplier = 40.0f / (size.y * 0.5f);
  back->SetColor({0.08f, 0.06f, 0.18f, 0.62f});
  back->raycastTarget = false;
  return pill;
}

}  // namespace

AdVideoView* AdVideoView::Build(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("Video", parent);
  root->Stretch();
  // The sky: it also catches every tap, so the game under the film never sees one.
  Image* sky = root->gameObject()->AddComponent<Image>();
  sky->SetColor(Color::FromBytes(0x8f, 0xd3, 0xff));
  auto* view = root->gameObject()->AddComponent<AdVideoView>();

  RectTransform* sun = DialogKit::Place("Sun", root, {0, 1}, {125, -200}, {170, 170});
  sun->SetPivot({0.5f, 0.5f});  // it turns about its middle
  Picture(sun, "UI/AdFilm/Sun");
  view->sun = sun;
  // The x values are repeated as kStartX in Tick and must agree with it, or the clouds jump on the
  // first frame. The heights are used only here, as Tick keeps y.
  const Vector2 cloudAt[] = {{420, -170}, {60, -640}, {480, -760}};
  for (int i = 0; i < 3; ++i) {
    RectTransform* cloud = DialogKit::Place("Cloud", root, {0, 1}, cloudAt[i], {260 - 40.0f * i, 130 - 20.0f * i});
    Picture(cloud, "UI/AdFilm/Cloud");
    view->clouds.push_back(cloud);
  }
  RectTransform* hills = DialogKit::CreateRect("Hills", root);
  hills->SetAnchors({0, 0}, {1, 0});
  hills->SetPivot({0.5f, 0});
  hills->SetSizeDelta({0, 360});
  hills->SetAnchoredPosition({0, 0});
  Picture(hills, "UI/AdFilm/Hills");

  for (int i = 0; i < 4; ++i) {
    // Parked 400 units below the screen's bottom edge, out of sight until the first Tick places
    // it.
    RectTransform* block = DialogKit::Place("Block", root, {0.5f, 0}, {0, -400}, {180, 140});
    // The pivot is at the foot, so the squash in Tick flattens a block against what it stands on
    // instead of lifting it.
    block->SetPivot({0.5f, 0});
    Picture(block, "UI/AdFilm/Block", kBlockColors[i]);
    view->blocks.push_back(block);
  }

  // The sponsored game's name and its call to action.
  RectTransform* title = DialogKit::Place("Title", root, {0.5f, 1}, {0, -340}, {680, 140});
  // Tick scales the title about this pivot, so it must be the middle for the beat to swell evenly.
  title->SetPivot({0.5f, 0.5f});
  Text* name = DialogKit::Label(title, "Bloopy Blocks!", 84, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  name->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color::FromBytes(0x2e, 0x6f, 0xb8);
  outline->effectDistance = {7, -7};
  view->title = title;
  RectTransform* cta = DialogKit::Place("PlayFree", root, {0.5f, 1}, {0, -450}, {340, 96});
  cta->SetPivot({0.5f, 0.5f});
  RectTransform* ctaFace = DialogKit::CreateRect("Face", cta);
  ctaFace->Stretch();
  Image* ctaImage = ctaFace->gameObject()->AddComponent<Image>();
  ctaImage->SetSprite(Resources::LoadSprite("UI/ButtonFace"));
  ctaImage->type = Image::Type::Sliced;
  ctaImage->border = {44, 44, 44, 44};
  ctaImage->SetColor(DialogStyle::kAccent);
  ctaImage->raycastTarget = false;
  RectTransform* ctaLabel = DialogKit::CreateRect("Label", ctaFace);
  ctaLabel->Stretch(24, 12, 24, 8);
  Text* ctaText = DialogKit::Label(ctaLabel, UiWords::Get(kPlayFreeId), 38, Color::white(), TextAnchor::MiddleCenter,
                                   FontFace::Bold);
  // Translations differ in length, so the label may shrink from 38 down to 20 to stay within the
  // button.
  ctaText->resizeTextForBestFit = true;
  ctaText->resizeTextMinSize = 20;
  ctaText->resizeTextMaxSize = 38;
  auto* ctaOutline = ctaLabel->gameObject()->AddComponent<Outline>();
  ctaOutline->effectColor = DialogStyle::kLabelOutline;
  ctaOutline->effectDistance = {2.5f, -2.5f};

  // The bar along the top: what this is, and the seconds left.
  RectTransform* sponsored = Pill(root, "Sponsored", {0, 1}, {28, -36}, {300, 68});
  RectTransform* sponsoredLabel = DialogKit::CreateRect("Label", sponsored);
  sponsoredLabel->Stretch(26, 4, 26, 4);
  Text* sponsoredText = DialogKit::Label(sponsoredLabel, UiWords::Get(kSponsoredId), 32, Color::white(),
                                         TextAnchor::MiddleCenter, FontFace::Bold);
  sponsoredText->resizeTextForBestFit = true;
  sponsoredText->resizeTextMinSize = 18;
  sponsoredText->resizeTextMaxSize = 32;

  RectTransform* timer = DialogKit::Place("Timer", root, {1, 1}, {-28, -24}, {96, 96});
  Image* disc = Picture(timer, "UI/Badge", {0.08f, 0.06f, 0.18f, 0.62f});
  (void)disc;
  RectTransform* ringRect = DialogKit::CreateRect("Ring", timer);
  ringRect->Stretch(8, 8, 8, 8);
  Image* ring = Picture(ringRect, "UI/Ring", DialogStyle::kAccent);
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
  // Tick lowers the amount from 1 to 0, so this decides which way the ring empties from its top.
  ring->fillClockwise = false;
  view->ring = ring;
  RectTransform* secondsRect = DialogKit::CreateRect("Seconds", timer);
  secondsRect->Stretch();
  // Starts empty; Tick writes the number, and the reward line further down, when the whole second
  // changes.
  view->seconds = DialogKit::Label(secondsRect, "", 40, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);

  // The foot: the reward line, the skip button and the progress of the film.
  RectTransform* reward = Pill(root, "Reward", {0, 0}, {28, 56}, {380, 84});
  RectTransform* rewardLabel = DialogKit::CreateRect("Label", reward);
  rewardLabel->Stretch(26, 6, 26, 6);
  Text* rewardText = DialogKit::Label(rewardLabel, "", 32, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  rewardText->resizeTextForBestFit = true;
  rewardText->resizeTextMinSize = 18;
  rewardText->resizeTextMaxSize = 32;
  view->rewardLine = rewardText;

  RectTransform* skipRoot = DialogKit::Place("Skip", root, {1, 0}, {-28, 56}, {250, 84});
  Button* skip = DialogKit::MakeButton(skipRoot, UiWords::Get(kSkipId), DialogKit::ButtonStyle::Secondary, {250, 84}, "SkipButton");
  // The button fills skipRoot, which alone decides its place and size.
  skip->GetComponent<RectTransform>()->Stretch();
  // Room for the arrow at the label's end.
  RectTransform* label = static_cast<RectTransform*>(skip->transform()->Find("Face/Label"));
  if (label) label->Stretch(22, 10, 78, 6);
  RectTransform* arrow = DialogKit::Place("Arrow", skip->transform()->Find("Face"), {1, 0.5f}, {-22, 2}, {46, 46});
  Picture(arrow, "UI/Icons/Skip");
  // Tested at the click, since a language change replaces this view while the listener may still
  // exist.
  Ref<AdVideoView> self = view;
  skip->onClick.AddListener([self] {
    if (self) self->Skip();
  });

  RectTransform* track = DialogKit::CreateRect("Progress", root);
  track->SetAnchors({0, 0}, {1, 0});
  track->SetPivot({0.5f, 0});
  track->SetSizeDelta({0, 14});
  Fill(track, {0.08f, 0.06f, 0.18f, 0.45f});
  RectTransform* bar = DialogKit::CreateRect("Bar", track);
  bar->Stretch();
  Image* progress = Fill(bar, DialogStyle::kAccent);
  progress->type = Image::Type::Filled;
  progress->fillMethod = Image::FillMethod::Horizontal;
  view->progress = progress;
  return view;
}

// Does not hide the film: AdOverlay does that once the manager no longer reports the video as
// showing.
void AdVideoView::Skip() { HuvrenAdManager::Instance().SkipVideo(); }

void AdVideoView::Tick(float elapsed, float remaining, float length) {
  // Rounds up so that 4.2 seconds left reads 5 and 0 appears only at the end. The small
  // subtraction stops a float error such as 5.00005 from reading 6, and negative values count as
  // 0.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, remaining) - 1e-4f));
  // Texts are set only when the number changes, not in every frame.
  if (whole != shownSeconds_) {
    shownSeconds_ = whole;
    if (seconds) seconds->SetText(std::to_string(whole));
    if (rewardLine) rewardLine->SetText(UiWords::Format(kRewardInId, std::to_string(whole)));
  }
  // With 12 of 30 seconds left, done is 0.6: the ring shows 0.4 and the bar 0.6. A length of zero
  // counts as finished.
  const float done = length > 0 ? Mathf::Clamp01(1.0f - remaining / length) : 1.0f;
  if (ring) ring->SetFillAmount(1.0f - done);
  if (progress) progress->SetFillAmount(done);

  // 25 degrees a second makes a full turn in 14.4 seconds.
  if (sun) sun->SetLocalEulerAngles({0, 0, -elapsed * 25.0f});
  for (size_t i = 0; i < clouds.size(); ++i) {
    if (!clouds[i]) continue;
    // Speeds are 26, 38 and 50 units a second, so the smaller clouds drift faster.
    const float speed = 26.0f + 12.0f * static_cast<float>(i);
    Vector2 at = clouds[i]->anchoredPosition();
    static const float kStartX[] = {420, 60, 480};
    // Wraps x into the range from -300 to 760. The first cloud starts at 420, reaches 760 after
    // about 13 seconds and comes back in at -300. Adding 300 before the remainder and taking it
    // off afterwards lets the range start below zero.
    at.x = std::fmod(kStartX[i % 3] + elapsed * speed + 300.0f, 1060.0f) - 300.0f;
    clouds[i]->SetAnchoredPosition(at);
  }
  // Blocks drop one after the other onto the stack, squash as they land and settle; the film
  // starts over when the stack is full.
  const float cycle = kDropEvery * static_cast<float>(blocks.size()) + 0.8f;
  const float t = std::fmod(elapsed, cycle);
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (!blocks[i]) continue;
    const float start = kDropEvery * static_cast<float>(i);
    // Resting feet are at 250, 365, 480 and 595 units.
    const float rest = kGround + kBlockHeight * static_cast<float>(i);
    const float x = (i % 2 ? 14.0f : -14.0f);
    float y = rest;
    float sx = 1.0f, sy = 1.0f;
    if (t < start) {
      y = 2000.0f;  // not yet in the film
    } else if (t < start + kDropTime) {
      // It pops in under the title and falls onto the stack.
      const float k = (t - start) / kDropTime;
      // The square of k speeds the fall up like gravity. The start is capped at 760 to stay below
      // the title, so the first block falls 420 units, from 670 to 250, and the fourth only 165.
      y = Mathf::Lerp(std::min(rest + 420.0f, 760.0f), rest, k * k);
      const float pop = Mathf::Clamp01(k / 0.3f);
      // Grows from 0.6 to full size in the first 30 percent of the fall, while the extra factors
      // keep it slightly narrow and tall.
      sx = (0.6f + 0.4f * pop) * 0.95f;
      sy = (0.6f + 0.4f * pop) * 1.06f;
    } else {
      const float since = t - start - kDropTime;
      // A damped swing that starts at 1 on landing, making the block 1.16 wide and 0.84 high. It
      // changes sign after about 0.06 seconds and has faded to about 1 percent after half a
      // second.
      const float squash = std::exp(-since * 9.0f) * std::cos(since * 26.0f);
      sx = 1.0f + 0.16f * squash;
      sy = 1.0f - 0.16f * squash;
    }
    blocks[i]->SetAnchoredPosition({x, y});
    blocks[i]->SetLocalScale({sx, sy, 1});
  }
  if (title) {
    // Swells and shrinks by 4 percent, about once a second.
    const float beat = 1.0f + 0.04f * std::sin(elapsed * 6.0f);
    title->SetLocalScale({beat, beat, 1});
  }
}

}  // namespace wobu

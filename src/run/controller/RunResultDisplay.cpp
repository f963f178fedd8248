/*
 * Shows the end-of-run card and turns the first accepted tap into one callback. Build makes the
 * object once and leaves it inactive; Show stores the values, lays the card out and stamps the
 * start time; from then on Update derives the scale, fade, count and tap prompt from the time
 * passed since that stamp. The stamp doubles as the state: a negative value means hidden, which is
 * what Hide writes.
 */
#include "run/controller/RunResultDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/GamePause.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {

const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
const Color kGold = Color::FromHex("#FFD166");
const Color kPink = Color::FromHex("#FF8FA3");
constexpr float kCardTop = 116.0f;
constexpr float kCardHeight = 350.0f;
constexpr float kBestRow = 62.0f;
constexpr float kCoinSize = 56.0f;
constexpr float kCoinGap = 10.0f;

float EaseOutBack(float t) {
  const float c = 1.7f;
  const float u = t - 1.0f;
  return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

}  // namespace

RunResultDisplay* RunResultDisplay::Build(Transform* ui) {
  RectTransform* root = RunUi::Stretch("RunResult", ui);
  auto* display = root->gameObject()->AddComponent<RunResultDisplay>();
  auto* group = root->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  display->group = group;

  // The card in the sky above the zoomed-out tower: the camera always leaves the top of the
  // tower about 40 % down the screen, so the card keeps above that, under the coins.
  Image* card = RunUi::Panel("Card", root, {0.5f, 1.0f}, {0, -(kCardTop + kCardHeight * 0.5f)}, {560, kCardHeight},
                             Color(0.1f, 0.06f, 0.2f, 0.55f));
  RectTransform* panel = card->rectTransform();
  display->panel = panel;
  display->titleText = RunUi::Label("Title", panel, {0.5f, 1.0f}, {0, -46}, {480, 56},
                                    RunWords::UI(kScoreWordId, "Score"), 40, kGold, true, 3.0f, kOutline);
  display->scoreText = RunUi::Label("Score", panel, {0.5f, 1.0f}, {0, -148}, {520, 130}, "0", 120, Color::white(), true,
                                    7.0f, kOutline);
  Text* best = RunUi::Label("Best", panel, {0.5f, 1.0f}, {0, -244}, {500, 60}, RunWords::UI(kBestWordId, "New Best!"), 48,
                            kPink, true, 4.0f, kOutline);
  display->bestBadge = best->gameObject();
  RectTransform* coins = RunUi::Rect("Coins", panel, {0.5f, 1.0f}, {0, -308}, {520, 64});
  display->coinRow = coins;
  Image* coin = RunUi::Panel("Coin", coins, {0.5f, 0.5f}, {0, 0}, {kCoinSize, kCoinSize}, Color::white(), false);
  coin->SetSprite(Resources::LoadSprite("UI/Icons/Coin"));
  coin->preserveAspect = true;
  display->coinIcon = coin->rectTransform();
  display->coinsText = RunUi::Label("Gained", coins, {0.5f, 0.5f}, {0, 0}, {300, 64}, "+0", 48, Color::white(), true,
                                    4.0f, kOutline, TextAnchor::MiddleLeft);

  display->tapText = RunUi::Label("TapToContinue", root, {0.5f, 0.0f}, {0, 210}, {680, 70},
                                  RunWords::UI(kTapWordId, "Tap to continue"), 48, Color::white(), true, 4.0f, kOutline);
  root->gameObject()->SetActive(false);
  return display;
}

// Both tests are needed: the stamp tells whether Show ran last, and the activity check also covers
// a parent that has been switched off.
bool RunResultDisplay::IsShown() const { return shownAt_ >= 0.0 && gameObject()->activeInHierarchy(); }

void RunResultDisplay::Show(int score, bool newBest, int coinsGained, Action onTap) {
  score_ = std::max(0, score);
  newBest_ = newBest;
  coins_ = std::max(0, coinsGained);
  onTap_ = std::move(onTap);
  tapped_ = false;
  // No count can equal -1, so the first Update writes the text even for a score of 0 and replaces
  // what an earlier run left there.
  shownScore_ = -1;
  shownAt_ = Time::realtimeSinceStartupAsDouble();
  if (bestBadge) bestBadge->SetActive(newBest_);
  // Without a best the coins move up into its place and the card is shorter.
  const float height = newBest_ ? kCardHeight : kCardHeight - kBestRow;
  if (coinRow) coinRow->SetAnchoredPosition({0, newBest_ ? -308.0f : -308.0f + kBestRow});
  if (panel) {
    panel->SetSizeDelta({560, height});
    panel->SetAnchoredPosition({0, -(kCardTop + height * 0.5f)});
  }
  if (coinsText) {
    coinsText->SetText("+" + std::to_string(coins_));
    // The coin and its number sit together in the middle.
    const float textWidth = coinsText->preferredWidth();
    // For a text 100 wide the total is 56 + 10 + 100 = 166, starting at -83. The coin's centre is
    // then at -55, and the text box, 300 wide and aligned left, is centred at -83 + 66 + 150 =
    // 133, so its words begin at -17, 10 after the coin. The 150 must stay half of the box's
    // width.
    const float total = kCoinSize + kCoinGap + textWidth;
    if (coinIcon) coinIcon->SetAnchoredPosition({-total * 0.5f + kCoinSize * 0.5f, 0});
    coinsText->rectTransform()->SetAnchoredPosition({-total * 0.5f + kCoinSize + kCoinGap + 150.0f, 0});
  }
  gameObject()->SetActive(true);
  // Applies the starting look at once, small, transparent and counting from 0, so the end state of
  // an earlier showing is not drawn first.
  Update();
}

void RunResultDisplay::Hide() {
  // Clearing the stamp stops Update, and dropping the callback releases whatever it captured. The
  // score, the coins and the tapped flag stay readable until the next Show.
  shownAt_ = -1.0;
  onTap_ = nullptr;
  gameObject()->SetActive(false);
}

void RunResultDisplay::Update() {
  if (shownAt_ < 0.0) return;
  const float t = static_cast<float>(Time::realtimeSinceStartupAsDouble() - shownAt_);
  if (panel) {
    const float k = EaseOutBack(Mathf::Clamp01(t / kPopSeconds));
    const float s = 0.6f + 0.4f * k;
    panel->SetLocalScale({s, s, 1});
  }
  if (group) group->alpha = Mathf::Clamp01(t / (kPopSeconds * 0.5f));
  // A score of 50 reads 25 after 0.3 of the 0.6 seconds. The clamp holds the count at the end, and
  // the text is rebuilt only when the whole number changes.
  const int counted = static_cast<int>(std::lround(score_ * Mathf::Clamp01(t / kCountSeconds)));
  if (counted != shownScore_ && scoreText) {
    shownScore_ = counted;
    scoreText->SetText(std::to_string(counted));
  }
  if (tapText) {
    // It breathes, so the eye finds it.
    Color c = tapText->color();
    // The cosine starts at 1, so the prompt appears at full strength when the delay ends, then
    // swings between 0.2 and 1 about every 1.6 seconds.
    c.a = t < kTapDelaySeconds ? 0.0f : 0.6f + 0.4f * std::cos((t - kTapDelaySeconds) * 4.0f);
    tapText->SetColor(c);
  }
  // A held game (the exit question is up) takes no tap meant for the run.
  if (tapped_ || t < kTapDelaySeconds || !onTap_ || GamePause::IsHeld()) return;
  if (tapCheck) {
    if (!tapCheck()) return;
  } else if (!GameManager::ExistsInstance() || !GameManager::Instance()->CheckTap()) {
    return;
  }
  tapped_ = true;
  if (scoreText) scoreText->SetText(std::to_string(score_));
  // The callback is moved to a local and the member emptied before the call, so it may call Show
  // or Hide on this display without replacing the function that is running.
  Action tap = std::move(onTap_);
  onTap_ = nullptr;
  tap();
}

}  // namespace wobu

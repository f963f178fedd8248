/*
 * Shows a one-time hint pill for a gift or an egg. Build makes the pill hidden; OnIconShown checks
 * and sets the stored flag for the index, fills in icon and line and starts the clock; Update
 * fades the pill and deactivates it at the end. A negative since_ means no hint is running. Both
 * hints share one pill, so a second one replaces the first and restarts the time.
 */
#include "run/controller/OfferIconHint.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"

namespace wobu {
namespace {
constexpr float kFromBottom = 170.0f;
constexpr float kHeight = 76.0f;
constexpr float kIcon = 54.0f;
constexpr float kPad = 22.0f;
constexpr float kGap = 14.0f;
constexpr float kMaxWidth = 700.0f;
}  // namespace

OfferIconHint* OfferIconHint::Build(Transform* ui) {
  Image* back = RunUi::Panel("OfferIconHint", ui, {0.5f, 0.0f}, {0, kFromBottom}, {560, kHeight},
                             Color(0.1f, 0.06f, 0.2f, 0.66f));
  RectTransform* rt = back->rectTransform();
  auto* hint = rt->gameObject()->AddComponent<OfferIconHint>();
  // The group also lets Update fade the back, icon and text with one alpha.
  rt->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  hint->pill = rt;
  Image* icon = RunUi::Panel("Icon", rt, {0.0f, 0.5f}, {kPad + kIcon * 0.5f, 0}, {kIcon, kIcon}, Color::white(), false);
  icon->preserveAspect = true;
  hint->icon = icon;
  RectTransform* label = RunUi::Stretch("Text", rt);
  // The first inset, 22 + 54 + 14 = 90, clears the icon and the gap after it.
  label->Stretch(kPad + kIcon + kGap, 6, kPad, 6);
  Text* text = label->gameObject()->AddComponent<Text>();
  text->font = FontFace::Bold;
  text->fontSize = 32;
  text->SetColor(Color::white());
  text->alignment = TextAnchor::MiddleLeft;
  text->raycastTarget = false;
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  hint->text = text;
  rt->gameObject()->SetActive(false);
  return hint;
}

void OfferIconHint::OnIconShown(int index, std::shared_ptr<Sprite> sprite) {
  const std::string* key = index == 0 ? &GiftShownKey : index == 5 ? &EggShownKey : nullptr;
  if (!key || EncryptedKeyValueStore::GetInt(*key, 0) != 0) return;
  // Written before the hint is displayed, so a later call for the same index stops at the check
  // above even if this hint is cut short.
  EncryptedKeyValueStore::SetInt(*key, 1);
  const std::string line = index == 0 ? RunWords::UI(kGiftWordId, "Gift! Open it when the run ends")
                                      : RunWords::UI(kEggWordId, "Egg! Take it home when the run ends");
  if (icon) {
    icon->SetSprite(sprite);
    icon->gameObject()->SetActive(static_cast<bool>(sprite));
  }
  if (text) text->SetText(line);
  if (pill && text) {
    // The pill fits its line (which never wraps), within the screen.
    const float width = kPad + kIcon + kGap + text->preferredWidth() + kPad;
    pill->SetSizeDelta({std::clamp(width, 240.0f, kMaxWidth), kHeight});
  }
  since_ = Time::realtimeSinceStartupAsDouble();
  gameObject()->SetActive(true);
  Update();
}

bool OfferIconHint::IsShowing() const { return since_ >= 0.0 && gameObject()->activeSelf(); }

void OfferIconHint::Update() {
  if (since_ < 0.0) return;
  const float t = static_cast<float>(Time::realtimeSinceStartupAsDouble() - since_);
  if (t >= kSeconds) {
    since_ = -1.0;
    gameObject()->SetActive(false);
    return;
  }
  // The smaller ramp wins: alpha is 0.5 at 0.1 s, 1 from 0.2 s to 3.1 s, and 0.5 again at 3.3 s.
  if (auto* group = GetComponent<CanvasGroup>())
    group->alpha = std::min(Mathf::Clamp01(t / 0.2f), Mathf::Clamp01((kSeconds - t) / 0.4f));
}

}  // namespace wobu

/*
 * Rotates promoted apps on a button and handles its click. Awake picks the regional list and
 * either hides the button or shows an app and attaches the click listener; Start then logs an
 * impression and begins the timed rotation. The list, the position and the region are static, so a
 * later instance continues at the app where the previous one stopped.
 */
#include "services/promo/CrossPromo.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"

namespace wobu {

void CrossPromo::Awake() {
  const bool firstCreation = firstTime;
  // The region is asked for once per process; later instances reuse the stored answer.
  if (firstTime) isCN = HuvrenUtils::IsCN();
  // The lists come with each screen (their icons with it); the region and the position stay.
  iconlinks = isCN ? cn : global;
  // The first instance hides without asking FirstLauch. Returning here also skips the listener, so
  // token_ stays 0 and OnDestroy has nothing to remove.
  if (firstCreation || HuvrenUtils::FirstLauch()) {
    firstTime = false;
    Hide();
    return;
  }
  // The first app at once: no empty frame before Start.
  ShowCurrent();
  if (crossPromoBtn) {
    // The listener holds a Ref and checks it, rather than relying on a raw pointer to this
    // component.
    Ref<CrossPromo> self = this;
    token_ = crossPromoBtn->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void CrossPromo::Start() {
  HuvrenAnalyticsManager::DesignEvent(48, "main", "crosspromotion", "impression");
  ShowCurrent();
  StartSequence(Cycle(this));
}

void CrossPromo::OnDestroy() {
  if (crossPromoBtn && token_) crossPromoBtn->onClick.RemoveListener(token_);
}

Sequence CrossPromo::Cycle(Ref<CrossPromo> self) {
  for (;;) {
    co_await WaitRealSeconds(kIconSeconds);
    // The component may have gone during the wait, so the loop ends here before touching it.
    if (!self) co_return;
    self->AddSpriteNum();
    self->ShowCurrent();
  }
}

int CrossPromo::AddSpriteNum() {
  sprite_num += 1;
  // With two apps the position goes 0, 1, 0; with an empty list it stays 0.
  if (sprite_num >= static_cast<int>(iconlinks.size())) sprite_num = 0;
  return sprite_num;
}

void CrossPromo::ShowCurrent() {
  // The position outlives the list, which Awake replaces, so it can lie past the end of a shorter
  // one. Nothing is redrawn then until AddSpriteNum wraps it to 0.
  if (sprite_num < 0 || sprite_num >= static_cast<int>(iconlinks.size())) return;
  const IconLink& app = iconlinks[static_cast<size_t>(sprite_num)];
  if (icon_image) icon_image->SetSprite(app.sprite);
  if (name_text) name_text->SetText(app.appName);
}

void CrossPromo::OnClick() {
  if (sprite_num >= 0 && sprite_num < static_cast<int>(iconlinks.size())) {
    const IconLink& app = iconlinks[static_cast<size_t>(sprite_num)];
    HuvrenUtils::ReportCrossPromoClick(app.click_url, cross_position);
    UrlOpener::Open(Links::StorePageUrl(app.appId));
    HuvrenAnalyticsManager::DesignEvent(48, "main", "crosspromotion", "click");
  } else {
    Log::Error("CrossPromo: no app at position " + std::to_string(sprite_num) + ".");
  }
  // The button hides even when no app was found at the position.
  Hide();
}

void CrossPromo::Hide() {
  GameObject* target = slot ? slot.Get() : gameObject();
  target->SetActive(false);
}

void CrossPromo::ResetForTests() {
  firstTime = true;
  isCN = false;
  iconlinks.clear();
  sprite_num = 0;
}

}  // namespace wobu

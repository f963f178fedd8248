/*
 * Offers the rewarded video inside a get-item dialog. Enabling it binds the click, starts the
 * decline button's timer and reports the impression; both outcomes of the video come back through
 * OnVideo, which leaves the grant to the dialog's OnSuccess. The callbacks hold a Ref and test it,
 * since the button may be gone when they run.
 */
#include "collection/dialogs/GetAvatarAdButton.h"

#include "collection/dialogs/ChannelAds.h"
#include "collection/dialogs/GetItemDialog.h"
#include "collection/dialogs/RewardedVideo.h"
#include "core/BehaviourExtensions.h"
#include "core/Saturating.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

void GetAvatarAdButton::OnEnable() {
  Ref<GetAvatarAdButton> self = this;
  // The button is the spot's child.
  if (Button* button = gameObject()->GetComponentInChildren<Button>()) {
    // OnEnable can run more than once; without this, one click would start several videos.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->Onclick();
    });
  }
  const float delay = ChannelAds::ShowsDeclineAtOnce() ? 0.0f : kDeclineDelaySeconds;
  nothanksSequence = BehaviourExtensions::CallWaitForRealTimeSeconds(this, delay, [self] {
    if (self && self->dialog && self->dialog->nothanks) self->dialog->nothanks->SetActive(true);
  });
  // With no dialog or row the place falls back to the ordinary gift. Onclick reuses the name
  // chosen here.
  const bool mission = dialog && dialog->avatarData &&
                       dialog->avatarData->AcquisitionCondition() == AcquisitionCondition::Mission;
  placeName = mission ? "challenge_skin" : AdManager::AdTypeGetGift;
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", placeName, "impression");
}

void GetAvatarAdButton::Onclick() {
  if (!dialog || dialog->isHiding) return;
  Ref<GetAvatarAdButton> self = this;
  RewardedVideo::Play(
      placeName,
      [self] {
        if (self) self->OnVideo(true);
      },
      [self] {
        if (self) self->OnVideo(false);
      },
      NoticeOnFail());
}

void GetAvatarAdButton::OnVideo(bool success) {
  // This precedes the success test, so a failed or skipped video brings the banner back too.
  if (EndsBigNative()) ChannelAds::HideBigNative();
  if (!success || !dialog) return;
  // Otherwise a pending timer could still show the decline button after the grant.
  BehaviourExtensions::SafeStop(this, nothanksSequence);
  Saturating::Raise(GameDataManager::GameData().adCount);
  dialog->OnSuccess();
}

}  // namespace wobu

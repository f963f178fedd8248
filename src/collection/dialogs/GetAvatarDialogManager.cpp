/*
 * Runs the new-avatar dialog from its queueing to the grant. ShowDialog stores the row and the
 * callback and queues the scene, which Register must have tied to BuildScene before it loads.
 * Start fills in the texts, stands the hidden rig on its pivot and decides whether the row is
 * free. From there the presentation's animation events lead: OnShowedAvatar reveals the rig,
 * OnEvent3 grants a free row and closes, and OnEvent4 offers the video for the others.
 */
#include "collection/dialogs/GetAvatarDialogManager.h"

#include "collection/AvatarDataAssets.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/ChannelAds.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetAvatarAdButton.h"
#include "collection/dialogs/GetItemDialogLayout.h"
#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/localization/LanguageManager.h"
#include "run/controller/RunSound.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  GetItemDialogLayout layout = GetItemDialogLayout::Build("GetAvatarDialog", 10402, GetItemDialogLayout::Prize::Avatar);
  auto* manager = layout.root->AddComponent<GetAvatarDialogManager>();
  layout.Bind(*manager);
  manager->giftBoxAnimator = layout.giftGlow;
  manager->animationEventReceiver = layout.presentation;
  // The button's OnEnable reads `dialog` and its row, so its spot has to stay inactive until
  // OnEvent4 activates it.
  layout.videoButton->AddComponent<GetAvatarAdButton>()->dialog = manager;
}

}  // namespace

GetAvatarDialogManager::GetAvatarDialogManager()
    : GetItemDialog(GameScenes::GetAvatarDialog, AvatarDataTag, CallbackTag),
      alphaNormal(CollectionDialogKit::PlateNormal()),
      alphaMin(CollectionDialogKit::PlateHidden()) {}

void GetAvatarDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::GetAvatarDialog), BuildScene);
}

void GetAvatarDialogManager::ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback) {
  CollectionDialogKit::OpenAnnouncement(GameScenes::GetAvatarDialog, AvatarDataTag, std::move(avatarData), CallbackTag,
                                        std::move(callback));
}

bool GetAvatarDialogManager::IsFree(const AvatarData& row) {
  const AcquisitionCondition c = row.AcquisitionCondition();
  // The remote switch matters for PlayCount rows only: EnglishDefault is free whatever it says,
  // while Mission and GravityPlayCount rows are never free.
  return (c == AcquisitionCondition::PlayCount && !HuvrenUtils::On(StaticOnlineParams::PlayCountVideoGet)) ||
         c == AcquisitionCondition::EnglishDefault;
}

void GetAvatarDialogManager::Start() {
  GetItemDialog::Start();
  // Without a row no handler is added, so no event can grant or offer anything.
  if (!ReadRow()) return;
  const AvatarData& row = *avatarData;
  if (nameText) nameText->SetText(AvatarDataConditions::Name(row));
  switch (row.AcquisitionCondition()) {
    case AcquisitionCondition::GravityPlayCount:
      if (conditionPlate) conditionPlate->SetColor(alphaNormal);
      if (conditionText) conditionText->SetText(Format(LocalizationManager::GetTermTranslation("Gravity/Count"), row.value));
      break;
    case AcquisitionCondition::EnglishDefault:
      if (conditionPlate) conditionPlate->SetColor(alphaMin);
      if (conditionText) conditionText->SetText("");
      break;
    default:
      if (conditionPlate) conditionPlate->SetColor(alphaNormal);
      if (conditionText) conditionText->SetText(AvatarDataConditions::AcquisitionConditionText(row));
      break;
  }
  Template rig = AvatarDataAssets::GetRig(row);
  // A row without a valid rig leaves the pivot empty and avatarAnimator unset. The event handlers
  // test for both, so the dialog still runs to its end.
  if (avatarPivot && rig.valid()) {
    GameObject* go = rig.Instantiate(avatarPivot.Get());
    CollectionDialogKit::MoveToOverDialog(go);
    avatarAnimator = go->GetComponent<Animator>();
    // Hidden in the box until it bursts.
    go->SetActive(false);
  }
  // Decided once, so that all the events follow the same answer even if the remote switch changes
  // while the dialog is open.
  free_ = IsFree(row);
  grantsOnClose = free_;
  Ref<GetAvatarDialogManager> self = this;
  if (animationEventReceiver) {
    animationEventReceiver->AddEventHandler("OnShowedAvatar", [self](const AnimationEvent&) {
      if (self) self->OnShowedAvatar();
    });
    animationEventReceiver->AddEventHandler("OnEvent2", [self](const AnimationEvent&) {
      if (self) self->OnEvent2();
    });
    animationEventReceiver->AddEventHandler("OnEvent3", [self](const AnimationEvent&) {
      if (self) self->OnEvent3();
    });
    animationEventReceiver->AddEventHandler("OnEvent4", [self](const AnimationEvent&) {
      if (self) self->OnEvent4();
    });
  }
  RunSound::PlaySE("gacha");
}

void GetAvatarDialogManager::OnShowedAvatar() {
  if (avatarPivot && avatarPivot->childCount() > 0) avatarPivot->GetChild(0)->gameObject()->SetActive(true);
  RunSound::PlaySE("grant_fanfare");
  // The rig was inactive until just now, so the trigger waits one frame for its animator to be
  // running.
  Ref<Animator> anim = avatarAnimator;
  BehaviourExtensions::CallWaitForOneFrame(this, [anim] {
    if (anim) anim->SetTrigger("GetAvatar");
  });
}

void GetAvatarDialogManager::OnEvent2() {
  // Freezes the gift box's animation while the player decides on the video; a free row skips this,
  // since OnEvent3 closes its dialog.
  if (!free_ && giftBoxAnimator) giftBoxAnimator->SetEnabled(false);
}

void GetAvatarDialogManager::OnEvent3() {
  // If the dialog is already closing, a late event must not grant and close a second time.
  if (!free_ || isHiding) return;
  Grant();
  OnClose();
}

void GetAvatarDialogManager::OnEvent4() {
  if (free_) {
    if (get) get->SetActive(true);
    return;
  }
  // Activating the spot runs GetAvatarAdButton's OnEnable, so the decline button's delay counts
  // from here.
  if (videoButton) videoButton->SetActive(true);
  // A moment after the offer shows, the advertising service may show an interstitial.
  interstitialSequence = BehaviourExtensions::CallWaitForRealTimeSeconds(this, 0.8f, [] {
    // The status callback is empty, so ShowBigNative follows at once, whatever becomes of the
    // interstitial. At 0.8 s both come before the decline button's 2 s, except on channel "1007",
    // where that button does not wait.
    HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, "");
    ChannelAds::ShowBigNative();
  });
}

}  // namespace wobu

/*
 * Runs the shop scene, which on each visit either presents one stage or opens the draw form. Start
 * tries the stage requested after a video first, then a stage the player has earned, then the draw
 * form. OnGacha pays, grants and saves at once; OnShowedAvatar reveals the result and OnEndGacha
 * brings the buttons back. The balance lives in both the save and PointManager, so every change
 * here updates the two together. TransitionToMain is the way out, and it loads this scene again
 * while another earned stage is waiting.
 */
#include "collection/gacha/GachaManager.h"

#include "collection/AvatarDataAssets.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/RewardedVideo.h"
#include "collection/pets/UtcCountdown.h"
#include "core/BehaviourExtensions.h"
#include "core/ListExtensions.h"
#include "core/Saturating.h"
#include "core/StringFormat.h"
#include "core/TransformExtensions.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "framework/fade/FadeManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/blocks/Wobu.h"
#include "run/controller/RunSound.h"
#include "run/score/GameLogic.h"
#include "run/score/PointManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// Switches the component's whole GameObject. For a Ref<GameObject> the plain overload above is the
// better match.
template <class T>
void SetActive(const Ref<T>& c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// Built afresh from the save on each call, so a row just drawn drops out at once. An empty list
// means that everything is owned and the shop shuts.
std::vector<std::shared_ptr<AvatarData>> GachaManager::GetChooseableDataList(const GameData& data) {
  std::vector<std::shared_ptr<AvatarData>> out;
  for (auto& row : AvatarDataAssets::Catalogue())
    if (row && row->AcquisitionCondition() == AcquisitionCondition::Gacha && !data.HasAvatar(*row)) out.push_back(row);
  return out;
}

// Gives the first match in catalogue order, or null. Owned rows are skipped, so granting one stage
// lets the next call find the following one.
std::shared_ptr<AvatarData> GachaManager::EarnedStage(const GameData& data) {
  for (auto& row : AvatarDataAssets::Catalogue()) {
    if (!row || data.HasAvatar(*row) || row->Category() != AvatarCategory::Background) continue;
    if (AvatarDataConditions::CheckGetAvatar(*row, data)) return row;
  }
  return nullptr;
}

void GachaManager::FadeInFromMain() {
  // Removing the tag uses it up, so a second call on the same visit does not start another fade.
  if (!LocalCacheManager::Remove(Const::TransitionFromMainTag)) return;
  if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeIn(0.5f);
}

void GachaManager::Start() {
  GameData& data = GameDataManager::GameData();
  if (PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(data.point);
  Ref<GachaManager> self = this;
  BehaviourExtensions::CallWaitForOneFrame(this, [self] {
    // The balance is read again at that moment, not captured, so a change made in between is
    // shown.
    if (self && PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(GameDataManager::GameData().point);
  });
  if (showVideoGetWobu) {
    // Cleared before anything else so that the request is served once.
    showVideoGetWobu = false;
    std::shared_ptr<AvatarData> row;
    for (auto& r : AvatarDataAssets::Catalogue())
      if (r && r->id == AvatarData::videoGetWobuId && r->Category() == AvatarCategory::Background && !data.HasAvatar(*r))
        row = r;
    FadeInFromMain();
    // No row means that the stage is already owned or is not in the catalogue, so there is nothing
    // to present.
    if (row) GetStage(row);
    else TransitionToMain();
    return;
  }
  if (std::shared_ptr<AvatarData> stage = EarnedStage(data)) {
    FadeInFromMain();
    GetStage(stage);
    return;
  }
  // The draw form. (A fade of the main screen's that brought us here still has to open.)
  FadeInFromMain();
  SetActive(drawForm, true);
  SetActive(stageForm, false);
  if (nameText) nameText->SetText("");
  UpdateUI();
  if (adRewardButton) {
    // Earlier listeners are dropped first, so one press starts one video.
    adRewardButton->onClick.RemoveAllListeners();
    adRewardButton->onClick.AddListener([self] {
      if (self) self->ShowAd();
    });
  }
  if (BackButtonManager::ExistsInstance()) {
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->TransitionToMain();
    });
  }
}

void GachaManager::OnApplicationPause(bool paused) {
  if (paused) {
    isPause = true;
    return;
  }
  // A resume without a pause before it is ignored.
  if (!isPause) return;
  isPause = false;
  // Time spent away counts: the countdown starts again from the stored time.
  if (drawForm && drawForm->activeSelf()) UpdateAdRewardButton();
}

void GachaManager::UpdateUI() {
  SetActive(backButton, true);
  const GameData& data = GameDataManager::GameData();
  // Sold out: this branch returns before UpdateAdRewardButton, so it has to stop the countdown and
  // hide its panel itself.
  if (GetChooseableDataList(data).empty()) {
    SetActive(gachaButton, false);
    SetActive(adRewardButton, false);
    SetActive(closedShutter, true);
    SetActive(notEnough, false);
    BehaviourExtensions::SafeStop(this, countdownSequence);
    if (remainingTimeText && remainingTimeText->transform()->parent())
      remainingTimeText->transform()->parent()->gameObject()->SetActive(false);
    return;
  }
  SetActive(closedShutter, false);
  SetActive(gachaButton, true);
  SetActive(adRewardButton, true);
  const int price = GameLogic::GachaCost(data.gachaCount);
  // Exactly the price is enough: at a price of 100, 100 points enable the button and hide the
  // notice, while 99 do the reverse.
  if (gachaButton) gachaButton->SetInteractable(data.point >= price);
  SetActive(notEnough, data.point < price);
  if (priceText) priceText->SetText(Format("{0:N0}", price));
  UpdateAdRewardButton();
}

void GachaManager::UpdateAdRewardButton() {
  // The old countdown is stopped first, otherwise two could write to the same text. From here the
  // reward is either ready, or a new countdown starts that calls this method again at its end, so
  // availability is always checked anew before the button is enabled.
  BehaviourExtensions::SafeStop(this, countdownSequence);
  GameObject* panel = remainingTimeText && remainingTimeText->transform()->parent()
                          ? remainingTimeText->transform()->parent()->gameObject()
                          : nullptr;
  if (panel) panel->SetActive(false);
  GameData& data = GameDataManager::GameData();
  if (data.CheckAdReward(AdRewardType::GachaCoin)) {
    HuvrenAnalyticsManager::DesignEvent(48, "Ad", AdManager::AdTypeCoin, "impression");
    if (adRewardButton) adRewardButton->SetInteractable(true);
    if (adRewardText) adRewardText->SetText(Format("+{0:N0}", GameLogic::GachaAdReward(data.adCount, data.gachaCount)));
    return;
  }
  if (panel) panel->SetActive(true);
  if (adRewardButton) adRewardButton->SetInteractable(false);
  const double remaining = data.GetAdRewardRemainingTime(AdRewardType::GachaCoin);
  Ref<GachaManager> self = this;
  // The seconds left become a fixed UTC end: 90 seconds at 12:00:00 end at 12:01:30.
  countdownSequence = UtcCountdown::Start(
      this, DateTime::UtcNow().AddSeconds(remaining),
      [self](double left) {
        if (self && self->remainingTimeText) self->remainingTimeText->SetText(UtcCountdown::TimerText(left));
      },
      [self] {
        if (self) self->UpdateAdRewardButton();
      });
}

void GachaManager::OnGacha() {
  // Logged ahead of the checks, so presses that are turned down count as clicks too.
  HuvrenAnalyticsManager::DesignEvent(48, "Behavior", "wobushopPurchase", "click");
  GameData& data = GameDataManager::GameData();
  // Taken before gachaCount rises, so the price checked is also the price subtracted below.
  const int price = GameLogic::GachaCost(data.gachaCount);
  const std::vector<std::shared_ptr<AvatarData>> list = GetChooseableDataList(data);
  if (drawing || data.point < price || list.empty()) return;
  // Stays set until OnEndGacha; meanwhile it refuses a second draw and a leave through
  // OnTransitionMain.
  drawing = true;
  SetActive(notEnough, false);
  SetActive(gachaButton, false);
  SetActive(backButton, false);
  SetActive(adRewardButton, false);
  if (shopkeeperAnimator) shopkeeperAnimator->SetTrigger("Gacha");
  if (giftBoxAnimator) {
    // Switching the object off and on restarts its animation from the beginning.
    giftBoxAnimator->gameObject()->SetActive(false);
    giftBoxAnimator->gameObject()->SetActive(true);
  }
  RunSound::PlaySE("gacha");
  const std::shared_ptr<AvatarData>* chosen = ListExtensions::RandomChooseRatio(list);
  // Rows that all weigh nothing still give one of them, never a draw for nothing.
  std::shared_ptr<AvatarData> row = chosen && *chosen ? *chosen : ListExtensions::RandomChoose(list);
  lastDrawn = row;
  // The row, the count and the payment go into one save before the reveal plays, so the result
  // does not depend on the animation reaching its end.
  data.AddAvatar(*row);
  Saturating::Raise(data.gachaCount);
  data.point -= price;
  GameDataManager::SaveGameData();
  if (PointManager::ExistsInstance()) PointManager::Instance()->SubPoint(price);
  else PointManager::ownPoint = data.point;
  if (nameText) nameText->SetText(AvatarDataConditions::Name(*row));
  if (avatarPivot) {
    // The previous rig has to go, because OnShowedAvatar reveals child 0.
    TransformExtensions::DestroyAllChildrens(avatarPivot.Get());
    Template rig = AvatarDataAssets::GetRig(*row);
    if (rig.valid()) {
      GameObject* go = rig.Instantiate(avatarPivot.Get());
      if (auto* group = go->GetComponent<SortingGroup>()) group->SetSortingOrder(30);
      avatarAnimator = go->GetComponent<Animator>();
      // In the box until it bursts.
      go->SetActive(false);
    }
  }
  // The ad's reward is worked out from gachaCount, which has just risen, so its text is refreshed.
  UpdateAdRewardButton();
}

void GachaManager::OnShowedAvatar() {
  if (avatarPivot && avatarPivot->childCount() > 0) avatarPivot->GetChild(0)->gameObject()->SetActive(true);
  RunSound::PlaySE("grant_fanfare");
  Ref<Animator> anim = avatarAnimator;
  // The trigger waits a frame so that the rig activated above is running when it arrives. The Ref
  // covers a rig destroyed in the meantime.
  BehaviourExtensions::CallWaitForOneFrame(this, [anim] {
    if (anim) anim->SetTrigger("GetAvatar");
  });
}

void GachaManager::OnEndGacha() {
  drawing = false;
  // Buttons are restored from the save, so the draw button may return disabled, or the shutter may
  // close after the last row.
  UpdateUI();
}

// Needs a non-null row. It shows the stage and also grants it, so the caller has nothing to save.
void GachaManager::GetStage(const std::shared_ptr<AvatarData>& row) {
  presentedStage = row;
  // One timeline, then back to the main screen: nothing to press meanwhile.
  SetActive(backButton, false);
  SetActive(drawForm, false);
  SetActive(stageForm, true);
  if (stageTimeline) {
    stageTimeline->gameObject()->SetActive(false);
    stageTimeline->gameObject()->SetActive(true);
  }
  if (stageNameText) stageNameText->SetText(AvatarDataConditions::Name(*row));
  // These stages have no condition worth telling: the text is left empty and the plate takes
  // alphaMin.
  const bool plain = row->id == AvatarData::videoGetWobuId ||
                     row->AcquisitionCondition() == AcquisitionCondition::EnglishDefault;
  if (conditionPlate) conditionPlate->SetColor(plain ? alphaMin : alphaNormal);
  if (conditionText) conditionText->SetText(plain ? "" : AvatarDataConditions::AcquisitionConditionText(*row));
  // The stage itself behind the shop, and its first block on the counter.
  if (backdropPivot) {
    Template backdrop = AvatarDataAssets::GetBackdrop(*row);
    if (backdrop.valid()) {
      // The old backdrop is cleared only once a valid one is at hand, so a stage without its own
      // leaves the current one standing. The block's pivot below is cleared in either case.
      TransformExtensions::DestroyAllChildrens(backdropPivot.Get());
      backdrop.Instantiate(backdropPivot.Get());
    }
  }
  if (wobuPivot) {
    TransformExtensions::DestroyAllChildrens(wobuPivot.Get());
    const std::vector<Template> blocks = AvatarDataAssets::GetWobuTemplates(*row);
    if (!blocks.empty()) {
      GameObject* go = blocks.front().Instantiate(wobuPivot.Get());
      if (Wobu* wobu = go->GetComponent<Wobu>()) {
        // Here the block is only on display, so its movement and physics are turned off to keep it
        // on the counter.
        wobu->isMoving = false;
        if (wobu->rigidbody) wobu->rigidbody->SetSimulated(false);
      }
      if (Transform* board = go->transform()->Find(Wobu::BoardName)) DestroyImmediate(board->gameObject());
    }
  }
  GameData& data = GameDataManager::GameData();
  // Without this grant EarnedStage would find the same stage again, and TransitionToMain would
  // keep reloading the scene.
  data.AddAvatar(*row);
  GameDataManager::SaveGameData();
  RunSound::PlaySE("grant_fanfare");
}

void GachaManager::OnEndGetStage() { TransitionToMain(); }

void GachaManager::ShowAd() {
  Ref<GachaManager> self = this;
  // No notice callback is given, so after a failure the player reads the notice and stays in the
  // shop as before.
  RewardedVideo::Play(AdManager::AdTypeCoin, [self] {
    if (self) self->ShowAdSuccess();
  });
}

void GachaManager::ShowAdSuccess() {
  GameData& data = GameDataManager::GameData();
  // Worked out before adCount rises, so the amount shown and the amount paid are the same.
  const int amount = GameLogic::GachaAdReward(data.adCount, data.gachaCount);
  if (adRewardResultText) adRewardResultText->SetText("+" + std::to_string(amount));
  if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint(amount);
  else Saturating::Raise(PointManager::ownPoint, amount);
  // Must follow the addition above, as the save takes its balance from ownPoint.
  data.point = PointManager::ownPoint;
  Saturating::Raise(data.adCount);
  // Recorded before UpdateAdRewardButton, which asks the save whether this reward is available.
  data.ShowedAdReward(AdRewardType::GachaCoin);
  GameDataManager::SaveGameData();
  UpdateAdRewardButton();
  // The new points may make a draw affordable, so the price check runs again.
  UpdateUI();
  for (auto& effect : adRewardResultEffects) {
    if (!effect) continue;
    effect->SetActive(false);
    effect->SetActive(true);
  }
  RunSound::PlaySE("coin");
  AnalyticsManager::ShowAd(AdManager::AdTypeCoin);
}

void GachaManager::OnTransitionMain() {
  if (drawing || leaving_) return;
  // The result is not waited for: the callback is empty and leaving goes on at once.
  HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, "");
  if (BackButtonManager::ExistsInstance() && !BackButtonManager::Instance()->backActionStack.empty())
    BackButtonManager::Instance()->PopAction(false);
  else
    TransitionToMain();
}

void GachaManager::TransitionToMain() {
  // The button, the back key and the end of the stage timeline can each ask to leave; only the
  // first request loads a scene.
  if (leaving_) return;
  leaving_ = true;
  // With two stages earned, the first visit grants one and finds the other, so Gacha loads again;
  // after the second nothing is left and Main loads.
  const bool nextStage = EarnedStage(GameDataManager::GameData()) != nullptr;
  if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadScene(nextStage ? GameScenes::Gacha : GameScenes::Main);
}

}  // namespace wobu

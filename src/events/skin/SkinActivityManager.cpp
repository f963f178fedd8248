/*
 * Puts the event's girl, backdrop and table on their pivots, fills the two reward cards and takes
 * the player back to the main screen. SkinActivityData holds the score, the video count and the
 * current rows, while ownership sits in the game data. A video or a claim writes its result first
 * and then redraws its card from those two sources. The scene's references must be filled before
 * Start, which sets up the stage and nodes once. leaving_ stops Update and ShowAd once
 * ReturnToMain has begun the departure.
 */
#include "events/skin/SkinActivityManager.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "collection/PlainStage.h"
#include "collection/Table.h"
#include "core/ListExtensions.h"
#include "core/StringFormat.h"
#include "core/TransformExtensions.h"
#include "data/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventNavigation.h"
#include "collection/dialogs/RewardedVideo.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityManager.h"
#include "events/coordination/ActivityNode.h"
#include "events/skin/SkinActivityData.h"
#include "framework/input/BackButtonManager.h"
#include "run/widgets/GaugeX.h"
#include "services/ads/AdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {

using Status = SkinActivityData::Status;
constexpr float kGaugeSeconds = 0.6f;

void SetActive(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// A goal of zero or less counts as reached, which also avoids dividing by zero. With a goal of
// 299, a score of 150 gives about 0.5 and a score of 400 is held at 1.
float Fraction(int32_t value, int32_t goal) {
  return goal <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(value) / static_cast<float>(goal));
}

}  // namespace

void SkinActivityManager::Start() {
  SkinActivityData& data = *SkinActivityData::Instance();
  // The rows may be missing, or belong to another event than the stored index names. Init has to
  // run before PlaceStage and the nodes below, which take their rows from data.
  if (!data.girl_data || data.GetGirlID() != data.girl_data->id) {
    Log::Error("SkinActivityManager: the event's rows were not read yet.");
    data.Init();
  }
  PlaceStage();
  for (auto& node : activityNodes)
    if (node) node->Initialize(data.girl_data, data.background_data);
  const Color theme = EventWords::Theme(data.GetActivityType());
  for (auto& image : themed)
    if (image) image->SetColor(theme);
  if (prize) prize->SetText(EventWords::EventName(data.GetActivityType()));
  if (progressBar1) progressBar1->Initialize(Fraction(SkinActivityData::ActivityTotalScore(), data.girlValue));
  if (progressBar2)
    progressBar2->Initialize(Fraction(SkinActivityData::ActivityTotalVideoCount(), data.backgroundValue));
  RefreshItem1();
  RefreshItem2(true);
  SetUpSides();
  SetActive(getItemPopView, false);
  if (BackButtonManager::ExistsInstance()) {
    Ref<SkinActivityManager> self = this;
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->ReturnToMain();
    });
  }
}

// Clears a pivot before filling it, so a repeated call does not stack copies. A dress without a
// valid rig leaves the girl's pivot empty, whereas the backdrop and table fall back to PlainStage.
void SkinActivityManager::PlaceStage() {
  SkinActivityData& data = *SkinActivityData::Instance();
  if (avatarPivot && data.girl_data) {
    TransformExtensions::DestroyAllChildrens(avatarPivot.Get());
    Template rig = AvatarDataAssets::GetRig(*data.girl_data);
    if (rig.valid()) {
      GameObject* girl = rig.Instantiate(avatarPivot.Get());
      girl->transform()->SetLocalPosition({0, 0, 0});
      if (auto* group = girl->GetComponent<SortingGroup>()) group->SetSortingOrder(20);
      if (auto* animator = girl->GetComponent<Animator>()) animator->SetTrigger("ChangeAvatar");
    }
  }
  const AvatarData* stage = data.background_data.get();
  if (!stage) return;
  if (backgroundPivot) {
    TransformExtensions::DestroyAllChildrens(backgroundPivot.Get());
    Template backdrop = AvatarDataAssets::GetBackdrop(*stage);
    if (!backdrop.valid()) backdrop = PlainStage::Backdrop(*stage);
    backdrop.Instantiate(backgroundPivot.Get())->transform()->SetLocalPosition({0, 0, 0});
  }
  if (tablePivot) {
    TransformExtensions::DestroyAllChildrens(tablePivot.Get());
    Template table = AvatarDataAssets::GetTable(*stage);
    if (!table.valid()) table = PlainStage::Table(*stage);
    GameObject* go = table.Instantiate(tablePivot.Get());
    go->transform()->SetLocalPosition({0, 0, 0});
    Table* t = go->GetComponentInChildren<Table>(true);
    // A template that brings no Table gets one added, and its pivot is then looked up by the
    // child's name, if that child exists.
    if (!t) {
      t = go->AddComponent<Table>();
      if (Transform* pivot = go->transform()->Find("DefaultWobuPivot")) t->defaultWobuPivot = pivot;
    }
    const std::vector<Template> blocks = AvatarDataAssets::GetWobuTemplates(*stage);
    if (!blocks.empty()) t->ReplaceDefaultWobu(blocks.front());
  }
  if (_camera) _camera->SetBackgroundColor(stage->DefaultCameraColor());
}

// Picks one of three states for the card. With a goal of 299, a score of 150 shows the play
// button, 299 shows the claim button, and an owned dress shows the claimed mark whatever the
// score. The conditions exclude one another.
void SkinActivityManager::RefreshItem1() {
  const SkinActivityData& data = *SkinActivityData::Instance();
  const int32_t score = SkinActivityData::ActivityTotalScore();
  const bool owned = data.girl_data && GameDataManager::GameData().HasAvatar(*data.girl_data);
  if (conditionItem1) conditionItem1->SetText(Format(EventWords::UI(EventWords::TotalScoreGoalId, "Total score {0}"), data.girlValue));
  if (item1ProgressText1) item1ProgressText1->SetText(EventWords::ProgressOpen(std::min(data.girlValue, score)));
  if (item1ProgressText2) item1ProgressText2->SetText(EventWords::ProgressClose(data.girlValue));
  const bool reached = score >= data.girlValue;
  SetActive(item1Button, !reached && !owned);
  SetActive(item1GetButton, reached && !owned);
  SetActive(item1Claimed, owned);
}

// Follows RefreshItem1, with videos in place of the score. sendImpression has an effect only while
// the video button is on offer.
void SkinActivityManager::RefreshItem2(bool sendImpression) {
  const SkinActivityData& data = *SkinActivityData::Instance();
  const int32_t videos = SkinActivityData::ActivityTotalVideoCount();
  const bool owned = data.background_data && GameDataManager::GameData().HasAvatar(*data.background_data);
  if (conditionItem2) conditionItem2->SetText(Format(EventWords::Term(EventWords::WatchVideoTimesTerm), data.backgroundValue));
  if (item2ProgressText1) item2ProgressText1->SetText(EventWords::ProgressOpen(std::min(videos, data.backgroundValue)));
  if (item2ProgressText2) item2ProgressText2->SetText(EventWords::ProgressClose(data.backgroundValue));
  const bool reached = videos >= data.backgroundValue;
  SetActive(videoButton, !reached && !owned);
  SetActive(item2GetButton, reached && !owned);
  SetActive(item2Claimed, owned);
  if (!reached && !owned && sendImpression)
    HuvrenAnalyticsManager::DesignEvent(48, "Ad", Format(AdManager::AdTypeSkin, data.TypeName()), "impression");
}

void SkinActivityManager::SetUpSides() {
  ActivityManager& events = *ActivityManager::Instance();
  SetActive(leftSide, events.LeftType(ActivityManager::Type::Skin) == ActivityManager::Type::Pet);
  SetActive(rightSide, events.RightType(ActivityManager::Type::Skin) == ActivityManager::Type::Pet);
}

void SkinActivityManager::Update() {
  if (prize && prizeShadow) prizeShadow->SetText(prize->text());
  if (leaving_) return;
  SkinActivityData& data = *SkinActivityData::Instance();
  // The event can end or be switched off while the screen is open, so its state is checked on each
  // update rather than once in Start.
  if (data.ActivitySwitchOrAllClearIsTrue() || data.GetActivityStatus() != Status::on_current) {
    Log::Info("SkinActivityManager: the event is not running; back to the main screen.");
    ReturnToMain();
    return;
  }
  // No remaining time also ends the visit, even if the stored status still reads on_current.
  auto left = EventWords::Remaining(SkinActivityData::ActivityEndTime());
  if (!left) {
    ReturnToMain();
    return;
  }
  if (timeText) timeText->SetText(*left);
}

// Update, the buttons and the back action can all ask to leave. Setting leaving_ before navigating
// makes later requests return at once; without it Update could ask again on each frame.
void SkinActivityManager::ReturnToMain() {
  if (leaving_) return;
  leaving_ = true;
  EventNavigation::ReturnToMain();
}

void SkinActivityManager::GoPlay() { ReturnToMain(); }

// The count rises in the callback, not on the tap. The callback may run later, so it tests the Ref
// before touching the screen.
void SkinActivityManager::ShowAd() {
  if (leaving_) return;
  Ref<SkinActivityManager> self = this;
  RewardedVideo::Play(Format(AdManager::AdTypeSkin, SkinActivityData::Instance()->TypeName()), [self] {
    if (self) self->ShowAdSuccess();
  });
}

// The new count is stored before the bar and card are drawn, because both read it back. With a
// goal of 1, the first video fills the bar and swaps the video button for the claim button.
void SkinActivityManager::ShowAdSuccess() {
  GameDataManager::GameData().adCount += 1;
  SkinActivityData::SetActivityTotalVideoCount(SkinActivityData::ActivityTotalVideoCount() + 1);
  const SkinActivityData& data = *SkinActivityData::Instance();
  if (progressBar2)
    progressBar2->GaugeAnimation(Fraction(SkinActivityData::ActivityTotalVideoCount(), data.backgroundValue),
                                 kGaugeSeconds);
  RefreshItem2(true);
}

// Grants the catalogue row whose id matches the current event's girl, skipping one already owned.
// The goal is not tested here: RefreshItem1 keeps the claim button hidden until it is reached.
// Ownership must be recorded before the refresh, which then shows the claimed mark.
void SkinActivityManager::GetItem1() {
  SkinActivityData& data = *SkinActivityData::Instance();
  GameData& record = GameDataManager::GameData();
  for (auto& row : AvatarDataAssets::Catalogue())
    if (row && row->id == data.GetGirlID() && !record.HasAvatar(*row)) record.AddAvatar(*row);
  GameDataManager::SaveGameData();
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity" + data.TypeName() + "_game", "finish");
  SetActive(item1GetButton, false);
  RefreshItem1();
  ShowGetItemPop(true, false);
}

// Takes the same path as GetItem1 for the stage row. The refresh passes false, since a claim is
// not a showing of the video offer.
void SkinActivityManager::GetItem2() {
  SkinActivityData& data = *SkinActivityData::Instance();
  GameData& record = GameDataManager::GameData();
  for (auto& row : AvatarDataAssets::Catalogue())
    if (row && row->id == data.GetBackGroundID() && !record.HasAvatar(*row)) record.AddAvatar(*row);
  GameDataManager::SaveGameData();
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity" + data.TypeName() + "_video", "finish");
  SetActive(item2GetButton, false);
  RefreshItem2(false);
  ShowGetItemPop(false, true);
}

// Both prizes are hidden first, so one left from an earlier claim does not reappear beside the new
// one. A prize whose row is missing stays hidden.
void SkinActivityManager::ShowGetItemPop(bool haveGirl, bool haveWobu) {
  const SkinActivityData& data = *SkinActivityData::Instance();
  SetActive(ItemGirl, false);
  SetActive(ItemWobu, false);
  if (haveGirl && data.girl_data) {
    SetActive(ItemGirl, true);
    if (girlName) girlName->SetText(EventWords::Content(data.girl_data->id));
    if (girlIcon) girlIcon->SetSprite(AvatarDataAssets::GetIcon(*data.girl_data));
  }
  if (haveWobu && data.background_data) {
    SetActive(ItemWobu, true);
    if (wobuName) wobuName->SetText(EventWords::Content(data.background_data->id));
    if (wobuIcon) wobuIcon->SetSprite(AvatarDataAssets::GetIcon(*data.background_data));
  }
  // One prize stands in the middle, two side by side.
  const bool both = ItemGirl && ItemGirl->activeSelf() && ItemWobu && ItemWobu->activeSelf();
  // With both shown, the girl goes to x -140 and the stage to 140; a single prize, as GetItem1 or
  // GetItem2 asks for, sits at 0.
  for (auto* item : {ItemGirl.Get(), ItemWobu.Get()}) {
    if (!item) continue;
    auto* rt = static_cast<RectTransform*>(item->transform());
    rt->SetAnchoredPosition({both ? (item == ItemGirl.Get() ? -140.0f : 140.0f) : 0.0f, -140});
  }
  SetActive(getItemPopView, true);
  // The pop registers its own back action besides the one from Start. popBackEntry_ remembers it,
  // so showing the pop again while it is open does not register a second.
  if (!popBackEntry_ && BackButtonManager::ExistsInstance()) {
    popBackEntry_ = true;
    Ref<SkinActivityManager> self = this;
    BackButtonManager::Instance()->SetAction([self] {
      if (!self) return;
      // Cleared before the call so that HideGetItemPop skips DestroyOneAction when the back action
      // itself closes the pop.
      self->popBackEntry_ = false;
      self->HideGetItemPop();
    });
  }
}

// Closed by its button, the pop takes back the action it registered. Once both rewards are owned
// nothing is left to earn here, so the screen is left; otherwise it stays open.
void SkinActivityManager::HideGetItemPop() {
  if (popBackEntry_ && BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyOneAction();
  popBackEntry_ = false;
  SetActive(getItemPopView, false);
  if (SkinActivityData::Instance()->CheckBoolHasCurrentGirlAndBackGround()) ReturnToMain();
}

void SkinActivityManager::OnLeft() { EventNavigation::TurnToNeighbour(ActivityManager::Type::Skin, true, leaving_); }

void SkinActivityManager::OnRight() { EventNavigation::TurnToNeighbour(ActivityManager::Type::Skin, false, leaving_); }

}  // namespace wobu

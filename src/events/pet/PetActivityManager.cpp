/*
 * Runs the pet event's screen from its first frame to the return to the main screen. Start dresses
 * the stage and fills the gauge and texts from the stored video count; a finished video raises
 * that count through PetActivityData and refreshes them. Update checks the event on each frame and
 * leaves once it is over. GetItem2 ends the event only when the grant dialog closes, so granting_
 * holds the screen in the meantime, while leaving_ keeps ReturnToMain from running twice.
 */
#include "events/pet/PetActivityManager.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "collection/PlainStage.h"
#include "core/StringFormat.h"
#include "core/TransformExtensions.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventNavigation.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "collection/dialogs/RewardedVideo.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityManager.h"
#include "events/pet/PetActivityData.h"
#include "framework/input/BackButtonManager.h"
#include "run/widgets/GaugeX.h"
#include "services/ads/AdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {

using Status = PetActivityData::Status;
constexpr int32_t kMax = PetActivityData::PetVideoMax;

void SetActive(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

// The cast avoids integer division and the cap keeps the gauge full past the goal: 3 videos give
// 0.6, 7 give 1.
float Fraction(int32_t count) { return std::min(1.0f, static_cast<float>(count) / static_cast<float>(kMax)); }

}  // namespace

void PetActivityManager::Start() {
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", "pet_activity", "impression");
  PlaceStage();
  if (progressBar2) progressBar2->Initialize(Fraction(PetActivityData::ActivityTotalVideoCount()));
  RefreshTexts();
  ActivityManager& events = *ActivityManager::Instance();
  const auto left = events.LeftType(ActivityManager::Type::Pet);
  const auto right = events.RightType(ActivityManager::Type::Pet);
  if (left == ActivityManager::Type::Pet || right == ActivityManager::Type::Pet)
    Log::Error("PetActivityManager: the pet event cannot lead to itself.");
  // A side is shown only when its neighbour is the skin event; with any other type it stays
  // hidden.
  SetActive(leftSide, left == ActivityManager::Type::Skin);
  SetActive(rightSide, right == ActivityManager::Type::Skin);
  if (BackButtonManager::ExistsInstance()) {
    Ref<PetActivityManager> self = this;
    // The action may outlive this screen, so it holds a Ref and does nothing once the manager is
    // gone.
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->ReturnToMain();
    });
  }
}

void PetActivityManager::PlaceStage() {
  // The pet's meadow: the first stage, with the mystery egg on its table.
  auto stage = AvatarDataAssets::Find(AvatarData::DefaultBackgroundId);
  if (!stage) return;
  if (backgroundPivot) {
    TransformExtensions::DestroyAllChildrens(backgroundPivot.Get());
    Template backdrop = AvatarDataAssets::GetBackdrop(*stage);
    // A stage without a valid backdrop of its own gets the plain one, so the pivot is not left
    // empty; the table below follows the same rule.
    if (!backdrop.valid()) backdrop = PlainStage::Backdrop(*stage);
    backdrop.Instantiate(backgroundPivot.Get())->transform()->SetLocalPosition({0, 0, 0});
  }
  if (tablePivot) {
    TransformExtensions::DestroyAllChildrens(tablePivot.Get());
    Template table = AvatarDataAssets::GetTable(*stage);
    if (!table.valid()) table = PlainStage::Table(*stage);
    table.Instantiate(tablePivot.Get())->transform()->SetLocalPosition({0, 0, 0});
  }
}

void PetActivityManager::RefreshTexts() {
  const int32_t count = PetActivityData::ActivityTotalVideoCount();
  if (conditionItem2) conditionItem2->SetText(Format(EventWords::Term(EventWords::WatchVideoTimesTerm), kMax));
  if (item2ProgressText1) item2ProgressText1->SetText(EventWords::ProgressOpen(std::min(count, kMax)));
  if (item2ProgressText2) item2ProgressText2->SetText(EventWords::ProgressClose(kMax));
  // At 4 videos the watch button stays, at 5 the claim button replaces it. Both sit in the same
  // spot on the card, so exactly one may be active.
  const bool full = count > kMax - 1;
  SetActive(videoButton, !full);
  SetActive(item2GetButton, full);
}

void PetActivityManager::Update() {
  if (leaving_) return;
  // While the event runs and time remains, the frame ends here. A finished status or an empty
  // remaining time falls through to the exit.
  if (PetActivityData::ActivityStatus() == Status::on_current) {
    if (auto left = EventWords::Remaining(PetActivityData::ActivityEndTime())) {
      if (timeText) timeText->SetText(*left);
      return;
    }
  }
  // A pet being announced keeps the screen until its announcement closes.
  if (granting_) return;
  ReturnToMain();
}

void PetActivityManager::ReturnToMain() {
  if (leaving_) return;
  leaving_ = true;
  EventNavigation::ReturnToMain();
}

void PetActivityManager::ShowAd() {
  if (leaving_) return;
  Ref<PetActivityManager> self = this;
  RewardedVideo::Play(AdManager::pet_activity, [self] {
    if (self) self->ShowAdSuccess();
  });
}

void PetActivityManager::ShowAdSuccess() {
  GameDataManager::GameData().adCount += 1;
  // The new count is stored first because the gauge and RefreshTexts both read it back: the third
  // video moves the gauge from 0.4 to 0.6.
  PetActivityData::SetActivityTotalVideoCount(PetActivityData::ActivityTotalVideoCount() + 1);
  if (progressBar2) progressBar2->GaugeAnimation(Fraction(PetActivityData::ActivityTotalVideoCount()), 0.6f);
  RefreshTexts();
}

void PetActivityManager::GetItem2() {
  // granting_ stops a second tap from granting another pet while the first is being announced.
  if (leaving_ || granting_) return;
  std::shared_ptr<AvatarData> row = PetDataManager::Instance()->Random();
  if (!row) return;
  GameData& record = GameDataManager::GameData();
  record.AddAvatar(*row);
  record.AddShowAvatar(*row);
  if (auto pet = PetDataManager::Instance()->GetPetData(*row)) PetDataManager::Instance()->SetPetState(pet, PetState::Broken);
  Ref<PetActivityManager> self = this;
  // The event is finished even if the screen has gone by then. Clearing granting_ lets the next
  // Update see the finished status and return to the main screen.
  std::function<void()> closed = [self] {
    PetActivityData::Instance()->VideoGetPetSetActivityStatusFinish();
    if (self) self->granting_ = false;
  };
  granting_ = true;
  // The dialog draws through its own camera, under the screen's interface.
  SetActive(canvas, false);
  GetPetDialogManager::ShowDialog(row, closed);
  GameDataManager::SaveGameData();
  SetActive(item2GetButton, false);
}

void PetActivityManager::OnLeft() { EventNavigation::TurnToNeighbour(ActivityManager::Type::Pet, true, leaving_); }

void PetActivityManager::OnRight() { EventNavigation::TurnToNeighbour(ActivityManager::Type::Pet, false, leaving_); }

}  // namespace wobu

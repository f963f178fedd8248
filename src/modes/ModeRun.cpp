/*
 * Three helpers without state of their own, which work on what the caller passes in and on the
 * game's singletons. The video and the zoom finish later, in callbacks, so they keep their owner
 * in a Ref and test it before going on. The caller's run continues through the actions it hands
 * over.
 */
#include "modes/ModeRun.h"

#include "core/BehaviourExtensions.h"
#include "core/FloatExtentions.h"
#include "data/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "framework/dialogs/GamePause.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunWords.h"
#include "run/controller/TimeManager.h"
#include "run/spawner/WobuManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace wobu {

bool ModeRun::TappedField(int64_t ignoredFrame) {
  // A held game (the exit question is up) takes no jump, or she would leap the moment it resumes.
  if (GamePause::IsHeld()) return false;
  if (Input::GetKeyDown(KeyCode::Space)) return true;
  if (!Input::GetMouseButtonDown(0)) return false;
  // Only a pointer press is dropped in the ignored frame; Space has already been answered above.
  if (Time::frameCount() == ignoredFrame) return false;
  const Vector2 p = Input::mousePosition();
  EventSystem* events = EventSystem::current();
  return !events || events->RaycastAll({p.x, p.y}).empty();
}

void ModeRun::PlayReviveVideo(Component* owner, const std::string& place, Action onSuccess, Action onNotice) {
  Ref<Component> self = owner;
  HuvrenAdManager::Instance().ShowVideo(
      [self, place, onSuccess, onNotice](HuvrenVideoStatus status) {
        // With the owner gone, neither the count nor the caller's actions are touched.
        if (!self) return;
        if (status == HuvrenVideoStatus::SUCCESS) {
          TimeManager::Instance()->Reset();
          GameDataManager::GameData().adCount += 1;
          if (onSuccess) onSuccess();
          AnalyticsManager::ShowAd(place);
          return;
        }
        const char* term = FailureNoticeTerm(status);
        if (!term) return;
        HuvrenUtils::ShowPopView(onNotice, 0, RunWords::Term(term), 1, 0);
      },
      HuvrenVideoPlace(place));
}

SequenceHandle ModeRun::ZoomOverTower(Component* owner, CameraPivot* pivotIn, WobuManager* wobuManager, float delay,
                                      float moveTime, float sizeFactor, float positionFactor, Action done) {
  // Without a camera rig or blocks there is nothing to zoom, but `done` still runs, at once and
  // without the delay, so a caller that waits for it is not left hanging.
  if (!pivotIn || !wobuManager) {
    if (done) done();
    return {};
  }
  // The start size and the tower's height are read now and copied into the callback, so they are
  // the values before the delay.
  const float sizeFrom = pivotIn->Size();
  const float total = wobuManager->TotalWobuSize();
  const GameManager::ResultCamera target =
      GameManager::ComputeResultCamera(total, pivotIn->SizeMagnification(), sizeFactor, positionFactor);
  const float level13 = wobuManager->WobuSize() * 13.0f;
  Ref<CameraPivot> pivot = pivotIn;
  Ref<Component> self = owner;
  return BehaviourExtensions::CallWaitForSeconds(owner, delay, [=] {
    if (!self) return;
    BehaviourExtensions::CallLerp(
        self.Get(), moveTime,
        [pivot, sizeFrom, target](float t) {
          if (pivot) pivot->ChangeSize(sizeFrom + (target.sizeTo - sizeFrom) * FloatExtentions::EaseInOutSinusoidal(t));
        },
        [done] {
          if (done) done();
        });
    if (pivot) {
      pivot->Move(target.position, moveTime);
      // The lower the tower, the larger the backdrop's move: a total of half `level13` gives (1 -
      // 0.5) * 7.5 = 3.75, and from `level13` upwards it stays put.
      if (total < level13) pivot->MoveBackground((1.0f - total / level13) * 7.5f, moveTime);
    }
  });
}

}  // namespace wobu

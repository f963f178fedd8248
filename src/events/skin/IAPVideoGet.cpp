/*
 * Lets the player earn one skin event row by watching videos. Initialize binds the panel to a row,
 * and UpdateUI derives the button, texts and gauge from the stored count and from ownership. A
 * finished video goes through OnVideoSuccess, which raises the count, redraws, and grants the row
 * once the count reaches GetValue. The count is stored under the row's id, so progress survives
 * switching to another row.
 */
#include "events/skin/IAPVideoGet.h"

#include <algorithm>

#include "collection/browser/AvatarDialogManager.h"
#include "collection/browser/AvatarSafeArea.h"
#include "collection/dialogs/RewardedVideo.h"
#include "core/StringFormat.h"
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventTimes.h"
#include "events/EventWords.h"
#include "run/widgets/GaugeX.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

int32_t IAPVideoGet::GetValue(const AvatarData& row) {
  switch (row.AcquisitionCondition()) {
    case AcquisitionCondition::LimitActivityTotalScore: return 4;
    case AcquisitionCondition::LimitActivityVideoCount: return 6;
    default:
      Log::Error("IAPVideoGet: the row " + std::to_string(row.id) + " is not an event row.");
      // Any other row is logged and given a goal of 100. VideoCount reports 0 for such a row, so
      // the goal is not reached and nothing is granted.
      return 100;
  }
}

bool IAPVideoGet::EventRow() const {
  if (!avatarData) return false;
  const auto c = avatarData->AcquisitionCondition();
  return c == AcquisitionCondition::LimitActivityTotalScore || c == AcquisitionCondition::LimitActivityVideoCount;
}

int32_t IAPVideoGet::VideoCount() const {
  if (!EventRow()) {
    Log::Error("IAPVideoGet: no video count for a row that is not an event row.");
    return 0;
  }
  // A missing or negative stored count reads as 0.
  return std::max(0, EncryptedKeyValueStore::GetInt(ShowAdCountKeyPrefix + std::to_string(avatarData->id), 0));
}

void IAPVideoGet::SetVideoCount(int32_t value) {
  if (!avatarData) return;
  if (!EventRow()) {
    Log::Error("IAPVideoGet: no video count for a row that is not an event row.");
    // A row that is not an event row still gets a write, but of 0, so it cannot gather progress.
    value = 0;
  }
  EncryptedKeyValueStore::SetInt(ShowAdCountKeyPrefix + std::to_string(avatarData->id), value);
  EventTimes::Commit();
}

void IAPVideoGet::Awake() {
  if (!videoButton) return;
  Ref<IAPVideoGet> self = this;
  videoButton->onClick.AddListener([self] {
    if (self) self->VideoButtonOnClick();
  });
}

void IAPVideoGet::Initialize(std::shared_ptr<AvatarData> row) {
  avatarData = std::move(row);
  // Clears the previous row's progress; with a null row UpdateUI returns at once and the gauge
  // stays at 0.
  if (progressGauge) progressGauge->Initialize(0);
  UpdateUI(false);
}

void IAPVideoGet::UpdateUI(bool animate) {
  if (!avatarData) return;
  const int32_t needed = GetValue(*avatarData);
  int32_t count = VideoCount();
  const bool reached = count >= needed;
  // A count above the goal is cut back in the store too: 9 stored for a goal of 6 becomes 6, and
  // the text reads 6/6.
  if (reached && count != needed) {
    count = needed;
    SetVideoCount(count);
  }
  const bool owned = GameDataManager::GameData().HasAvatar(*avatarData);
  if (videoButton) videoButton->gameObject()->SetActive(!reached && !owned);
  if (getText) getText->SetActive(reached || owned);
  // Checked after SetActive, so an impression is reported only when the player is really offered a
  // video.
  if (videoButton && videoButton->gameObject()->activeSelf())
    HuvrenAnalyticsManager::DesignEvent(32, "Ad", AdPlace, "impression");
  if (desText) desText->SetText(Format(EventWords::Term(EventWords::WatchVideoTimesTerm), needed));
  if (progressText) progressText->SetText(Format("{0}/{1}", count, needed));
  const float fraction = std::min(1.0f, static_cast<float>(count) / static_cast<float>(needed));
  if (progressGauge) {
    if (animate) progressGauge->GaugeAnimation(fraction, 0.5f);
    else progressGauge->Initialize(fraction);
  }
}

void IAPVideoGet::VideoButtonOnClick() {
  if (!avatarData) return;
  Ref<IAPVideoGet> self = this;
  RewardedVideo::Play(AdPlace, [self] {
    if (self) self->OnVideoSuccess();
  });
}

void IAPVideoGet::OnVideoSuccess() {
  if (!avatarData) return;
  GameData& data = GameDataManager::GameData();
  data.adCount += 1;
  SetVideoCount(VideoCount() + 1);
  UpdateUI(true);
  // The count is read back from the store. With a goal of 4, the third video stops here and the
  // fourth goes on to the grant; a row already owned is not added again.
  if (VideoCount() < GetValue(*avatarData) || data.HasAvatar(*avatarData)) return;
  data.AddAvatar(*avatarData);
  // The browser's node is updated only when the panel sits inside one; the grant itself does not
  // depend on it.
  if (auto* area = gameObject()->GetComponentInParent<AvatarSafeArea>())
    if (area->avatarDialogManager) area->avatarDialogManager->UpdateNodeToOwn(*avatarData);
}

}  // namespace wobu

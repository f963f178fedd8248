/*
 * Shows the badge from a stored flag and opens the leaderboard on a click. Start binds the click
 * handler and keeps its token, which OnDestroy needs to remove it again.
 */
#include "services/leaderboard/LeaderboardButton.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "services/leaderboard/GameCenterManager.h"

namespace wobu {

int LeaderboardButton::showRedFlg() { return EncryptedKeyValueStore::GetInt(RedKey, 0); }

void LeaderboardButton::SetShowRedFlg(int value) {
  EncryptedKeyValueStore::SetInt(RedKey, value);
  // A failed save is only logged, so a click still goes on to open the leaderboard.
  try {
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("The leaderboard badge is not saved yet: ") + e.what());
  }
}

void LeaderboardButton::Start() {
  if (red) red->SetActive(showRedFlg() == 1);
  button_ = GetComponent<Button>();
  if (button_) {
    token_ = button_->onClick.AddListener([self = Ref<LeaderboardButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void LeaderboardButton::OnDestroy() {
  if (button_) button_->onClick.RemoveListener(token_);
}

void LeaderboardButton::OnClick() {
  if (red) red->SetActive(false);
  // Saves only when there is something to clear. Any non-zero value is reset, although only 1
  // shows the badge.
  if (showRedFlg() != 0) SetShowRedFlg(0);
  GameCenterManager::ShowLeaderboardUI();
}

}  // namespace wobu

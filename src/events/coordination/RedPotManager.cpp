/*
 * Decides the more-games dot by comparing a stored number with a remote one. The comparison is
 * made once, on first use, and kept in showFlg; a press clears it and stores the remote number.
 * With 2 stored and 3 remote the dot shows, a press stores 3, and a later start shows it again
 * only from 4 up.
 */
#include "events/coordination/RedPotManager.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

int RedPotManager::OnlineValue() {
  const std::string text = HuvrenUtils::OnlineParametersStringByHuvrenSDK(StaticOnlineParams::getmoregames);
  if (text.empty()) return 1;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a" parses as 12 but stops before the end, so it gives 0.
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Warning("The remote setting getmoregames is not a number: " + text.substr(0, 40));
    return 0;
  }
  return value;
}

void RedPotManager::InitRedpot() {
  initFlg = true;
  showFlg = PlayerPrefs::GetInt(GmsFlagKey, 0) < OnlineValue();
}

bool RedPotManager::BoolRedPodShow() {
  if (!initFlg) InitRedpot();
  return showFlg;
}

void RedPotManager::RedClick() {
  if (!initFlg) InitRedpot();
  if (showFlg) {
    HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "moregames_red", "click");
    showFlg = false;
  } else {
    HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "moregames_initiative", "click");
  }
  PlayerPrefs::SetInt(GmsFlagKey, OnlineValue());
  try {
    // showFlg is already false here, so a failed save does not bring the dot back during this
    // session.
    PlayerPrefs::Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("GMS_FLAG is not saved yet: ") + e.what());
  }
}

void RedPotManager::OnClick(GameObject* red) {
  const std::string url = Links::MoreGamesUrl();
  if (!url.empty()) UrlOpener::Open(url);
  RedClick();
  if (red) red->SetActive(BoolRedPodShow());
}

}  // namespace wobu

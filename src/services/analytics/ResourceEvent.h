#pragma once
#include <cstdint>
#include <string>

#include "core/PersistentSingleton.h"

namespace wobu {

enum class EventType : int32_t { income = 0, payment = 1 };

// The last coin flow reported.
struct EventExtra {
  std::string currency;
  int total = 0;
  int amount = 0;
};

// Reports coin flows to the game-analytics service (here the local analytics log, as
// {"type":"resource"} lines): spending as a sink of "HuvrenCoin" ("spend", "spendCoin"), earning
// as a source ("reward", "Video" or "NoVideo" by the video flag).
class ResourceEvent : public PersistentSingleton<ResourceEvent> {
 public:
  static inline const std::string Currency = "HuvrenCoin";

  bool videoFLg = false;
  EventExtra m_eventExtra;

  void SetVideoFlg(bool value) { videoFLg = value; }
  // Only for `saveId` "coins" and a non-zero amount.
  void RewardAmountEvent(const std::string& saveId, int total, int amount);
  // Kept for callers; the publisher's resource events are not sent.
  void SendHuvrenResourceEvent(EventType type, const std::string& position, const EventExtra& extra);
};

}  // namespace wobu

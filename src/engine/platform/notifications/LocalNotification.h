#pragma once
#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace wobu {

enum class NotificationImportance : int32_t { Low = 2, Default = 3, High = 4 };

// A channel notifications are posted on (the player can silence a channel as a whole).
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

// One notification, to be shown at `fireTime` (UTC) even when the game is not running.
struct LocalNotification {
  int32_t id = 0;  // scheduling again with the same id replaces it
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  // Where the platform put it (the service manager's unit on the desktop), if anywhere.
  std::string handle;

  bool operator==(const LocalNotification&) const = default;
};

}  // namespace wobu

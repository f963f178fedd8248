#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/notifications/LocalNotification.h"

namespace wobu {

// <data-dir>/notifications.json: what the game has scheduled, soonest first, so that support
// and the player can see it (`wobu-data notifications list`). On the desktop it is the
// schedule itself when no service manager delivers notifications.
//
//   {"notifications":[{"id":1,"channel":"...","title":"...","message":"...",
//     "smallIcon":"icon_small","largeIcon":"icon_large","fireTimeUtc":"2026-06-02T08:59:55Z",
//     "unit":"wobu-tower-reminder-....timer"}]}
class NotificationScheduleFile {
 public:
  static constexpr const char* FileName = "notifications.json";
  static constexpr size_t MaxBytes = 256 * 1024;
  static constexpr size_t MaxEntries = 64;

  static std::string PathIn(const std::string& dataDir);

  // An absent file is an empty schedule. Nothing, with the reason, for a file that is refused
  // (a link, not a regular file, too large) or is not such a list. Entries that lack a field
  // or carry a bad date are skipped.
  static std::optional<std::vector<LocalNotification>> Read(const std::string& path, std::string* error = nullptr);
  static bool Write(const std::string& path, const std::vector<LocalNotification>& entries,
                    std::string* error = nullptr);

  static std::string ToJson(const std::vector<LocalNotification>& entries);
  static std::optional<std::vector<LocalNotification>> FromJson(const std::string& text, std::string* error = nullptr);
  // "2026-06-02 08:59:55 UTC".
  static std::string FormatUtc(DateTime utc);
};

}  // namespace wobu

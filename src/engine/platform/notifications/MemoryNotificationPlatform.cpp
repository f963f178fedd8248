/*
 * Schedules in memory, keeping one entry per id, soonest first.
 */
#include "engine/platform/notifications/MemoryNotificationPlatform.h"

#include <algorithm>

namespace wobu {

void MemoryNotificationPlatform::Schedule(const LocalNotification& notification) {
  history.push_back(notification);
  std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
  scheduled.push_back(notification);
  // Stable, so notifications with equal fire times stay in the order they were scheduled.
  std::stable_sort(scheduled.begin(), scheduled.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
}

}  // namespace wobu

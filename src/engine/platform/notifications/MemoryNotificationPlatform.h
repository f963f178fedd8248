#pragma once
#include <vector>

#include "engine/platform/notifications/NotificationPlatform.h"

namespace wobu {

// A notification service that only remembers: what is scheduled, and every call it got. The
// test harness uses it, so no test reaches the desktop's real one.
class MemoryNotificationPlatform : public NotificationPlatform {
 public:
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void RequestPermission() override { ++permissionRequests; }
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override {
    scheduled.clear();
    ++cancels;
  }
  std::vector<LocalNotification> Scheduled() const override { return scheduled; }

  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> history;  // every Schedule call, in order
  int permissionRequests = 0;
  int cancels = 0;
};

}  // namespace wobu

#pragma once
#include <memory>
#include <vector>

#include "engine/platform/notifications/LocalNotification.h"

namespace wobu {

// The device's local-notification service: shows a notification at a set time, whether or
// not the game still runs. The desktop has its own (DesktopNotificationPlatform); the test
// harness puts a MemoryNotificationPlatform in its place.
class NotificationPlatform {
 public:
  virtual ~NotificationPlatform() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Asks the player for leave to notify, where the platform needs that.
  virtual void RequestPermission() = 0;
  // Schedules it, replacing a scheduled one with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Cancels every notification of the game that has not been shown yet.
  virtual void CancelAll() = 0;
  // What is scheduled, soonest first.
  virtual std::vector<LocalNotification> Scheduled() const = 0;

  // The one in use: a desktop platform that only keeps the schedule file until the program
  // picks one.
  static NotificationPlatform& Current();
  // Nothing: back to that default.
  static void SetCurrent(std::shared_ptr<NotificationPlatform> platform);
  static std::shared_ptr<NotificationPlatform> CurrentShared();
};

}  // namespace wobu

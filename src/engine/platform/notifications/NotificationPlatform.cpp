/*
 * Holds the notification platform in use in one shared slot, filled on first demand.
 */
#include "engine/platform/notifications/NotificationPlatform.h"

#include "engine/platform/notifications/DesktopNotificationPlatform.h"

namespace wobu {
namespace {

std::shared_ptr<NotificationPlatform>& Slot() {
  static std::shared_ptr<NotificationPlatform> platform;
  return platform;
}

}  // namespace

NotificationPlatform& NotificationPlatform::Current() { return *CurrentShared(); }

std::shared_ptr<NotificationPlatform> NotificationPlatform::CurrentShared() {
  // An empty slot, at the start or after SetCurrent with null, is filled here, so Current always
  // has an object to dereference.
  if (!Slot()) Slot() = std::make_shared<DesktopNotificationPlatform>(DesktopNotificationPlatform::Delivery::FileOnly);
  return Slot();
}

void NotificationPlatform::SetCurrent(std::shared_ptr<NotificationPlatform> platform) { Slot() = std::move(platform); }

}  // namespace wobu

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/notifications/NotificationPlatform.h"

namespace wobu {

// Local notifications on a Linux desktop. With the user's service manager each one becomes a
// transient timer that runs notify-send when it fires:
//   systemd-run --user --on-active=SECONDS --unit=wobu-tower-reminder-<folder>-<id>-<time> ...
//               notify-send --app-name=... -- TITLE MESSAGE
// started as an argument vector (never through a shell); cancelling stops those timers.
// Either way the schedule is kept in <data-dir>/notifications.json, which is all there is
// without a service manager (and in headless runs, which never start timers).
class DesktopNotificationPlatform : public NotificationPlatform {
 public:
  enum class Delivery { FileOnly, ServiceManager };
  // Icons are named resources of this folder ("icon_large" is UI/Notification/icon_large.svg).
  static inline const std::string IconFolder = "UI/Notification/";
  // Runs a command and answers its exit status (nothing when it could not run).
  using CommandRunner = std::function<std::optional<int>(const std::vector<std::string>& argv)>;

  explicit DesktopNotificationPlatform(Delivery delivery, CommandRunner runner = {});

  // ServiceManager when systemd-run, systemctl and notify-send are on PATH and the user's
  // service manager is running; else FileOnly.
  static Delivery Detect();
  // "wobu-tower-reminder-" and a hash of the data folder: each folder has its own timers.
  static std::string UnitPrefix(const std::string& dataDir);

  void RegisterChannel(const NotificationChannel& channel) override;
  void RequestPermission() override;
  void Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::vector<LocalNotification> Scheduled() const override;

  Delivery delivery() const { return delivery_; }

 private:
  std::string SchedulePath() const;
  std::vector<LocalNotification> Load() const;
  void Store(const std::vector<LocalNotification>& entries) const;
  // The timer of one notification; its unit name, or empty when it could not be started.
  std::string StartTimer(const LocalNotification& notification);
  void StopTimers(const std::string& pattern);

  Delivery delivery_;
  CommandRunner runner_;
  std::vector<NotificationChannel> channels_;
};

}  // namespace wobu

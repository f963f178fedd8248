/*
 * Keeps reminders in a schedule file and, where the user's service manager can be used, starts a
 * systemd timer for each that runs notify-send. Schedule() loads the file, replaces the entry with
 * the same id, starts the timer and stores the list with the timer's name as its handle. That
 * handle later stops the one timer, while CancelAll() stops them by name pattern. A timer that
 * cannot be started is logged and the entry is still recorded. With FileOnly delivery only the
 * file is touched.
 */
#include "engine/platform/notifications/DesktopNotificationPlatform.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ProcessRunner.h"
#include "engine/platform/notifications/NotificationScheduleFile.h"

namespace wobu {
namespace {

constexpr const char* kAppName = "Wobu Tower";

bool Exists(const std::string& path) {
  struct stat st {};
  // Any stat error, a denied path included, counts as absent.
  return ::stat(path.c_str(), &st) == 0;
}

DateTime UtcNow() {
  // Without a current engine the system clock is read directly, so reminders can be handled
  // outside a running game.
  if (Engine::HasCurrent()) return DateTime::UtcNow();
  return DateTime(SystemClock().UtcTicks(), DateTimeKind::Utc);
}

}  // namespace

DesktopNotificationPlatform::DesktopNotificationPlatform(Delivery delivery, CommandRunner runner)
    : delivery_(delivery), runner_(std::move(runner)) {
  // An empty std::function would throw when called, so a default is put in here and later calls
  // need no check.
  if (!runner_) runner_ = [](const std::vector<std::string>& argv) { return ProcessRunner::Run(argv, 5.0); };
}

DesktopNotificationPlatform::Delivery DesktopNotificationPlatform::Detect() {
  // All three programs are needed: one to start timers, one to stop them, one to show the message.
  // A single missing one means file only.
  for (const char* program : {"systemd-run", "systemctl", "notify-send"})
    if (!ProcessRunner::IsOnPath(program)) return Delivery::FileOnly;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return Delivery::FileOnly;
  const std::string dir = runtime;
  // Either socket shows that a user session is there to talk to.
  return Exists(dir + "/systemd/private") || Exists(dir + "/bus") ? Delivery::ServiceManager : Delivery::FileOnly;
}

// Gives each data folder its own timer names, so two folders never cancel each other's reminders
// unless their hashes collide. The result must stay the same from run to run: with a different
// hash or prefix, CancelAll() would no longer find timers started earlier.
std::string DesktopNotificationPlatform::UnitPrefix(const std::string& dataDir) {
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : dataDir) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Sixteen hex digits, highest first, with leading zeros kept, so the name has a fixed length.
  for (int shift = 60; shift >= 0; shift -= 4) hex += digits[(hash >> shift) & 0xf];
  return "wobu-tower-reminder-" + hex;
}

std::string DesktopNotificationPlatform::SchedulePath() const { return NotificationScheduleFile::PathIn(Paths::DataDir()); }

std::vector<LocalNotification> DesktopNotificationPlatform::Load() const {
  std::string error;
  auto entries = NotificationScheduleFile::Read(SchedulePath(), &error);
  if (!entries) {
    // An unreadable file counts as an empty schedule, so the next Store() replaces its contents.
    Log::Warning("The notification schedule cannot be read (" + error + "); it starts afresh.");
    return {};
  }
  return *entries;
}

void DesktopNotificationPlatform::Store(const std::vector<LocalNotification>& entries) const {
  if (!Paths::EnsureDataDir()) return;
  std::string error;
  if (!NotificationScheduleFile::Write(SchedulePath(), entries, &error))
    Log::Warning("The notification schedule cannot be written: " + error);
}

void DesktopNotificationPlatform::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel instead of adding a second.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
}

// The desktop lets every program notify; there is nobody to ask.
void DesktopNotificationPlatform::RequestPermission() {}

std::string DesktopNotificationPlatform::StartTimer(const LocalNotification& n) {
  const double seconds = static_cast<double>((n.fireTime - UtcNow()).ticks) / TimeSpan::TicksPerSecond;
  // A time already past is shown as soon as the timer can fire.
  const long long delay = std::max(1LL, static_cast<long long>(std::ceil(seconds)));
  // The fire time in the name keeps a new timer clear of the one it replaces while that one unloads.
  const std::string unit = UnitPrefix(Paths::DataDir()) + "-" + std::to_string(static_cast<uint32_t>(n.id)) + "-" +
                           std::to_string(n.fireTime.ToUnixSeconds());
  // Order matters: options before "notify-send" belong to systemd-run, those after it to
  // notify-send. That is why the icon is appended at the end.
  std::vector<std::string> argv = {"systemd-run",
                                   "--user",
                                   "--quiet",
                                   "--collect",
                                   "--unit=" + unit,
                                   std::string("--description=") + kAppName + " reminder",
                                   "--on-active=" + std::to_string(delay) + "s",
                                   "--timer-property=AccuracySec=1s",
                                   "notify-send",
                                   std::string("--app-name=") + kAppName};
  const std::string icon = n.largeIcon.empty() ? std::string() : Paths::FindAsset(IconFolder + n.largeIcon + ".svg");
  if (!icon.empty()) argv.push_back("--icon=" + icon);
  // Title and text are words of the game; after "--" neither can pass for an option.
  argv.insert(argv.end(), {"--", n.title, n.text});
  const auto status = runner_(argv);
  // Handed back with the suffix because it is stored as the handle and later given to systemctl
  // stop. An empty result means no timer exists.
  if (status && *status == 0) return unit + ".timer";
  Log::Warning("The service manager did not take the reminder (" +
               (status ? "systemd-run exit status " + std::to_string(*status) : std::string("systemd-run did not run")) +
               "); it is only kept in " + NotificationScheduleFile::FileName + ".");
  return {};
}

void DesktopNotificationPlatform::StopTimers(const std::string& pattern) {
  const auto status = runner_({"systemctl", "--user", "stop", pattern});
  if (!status || *status != 0) Log::Warning("systemctl could not stop " + pattern + ".");
}

void DesktopNotificationPlatform::Schedule(const LocalNotification& notification) {
  std::vector<LocalNotification> entries = Load();
  // The old timer is stopped before its entry goes, as the handle is recorded only there. Entries
  // without a handle never had a timer.
  for (const LocalNotification& old : entries)
    if (old.id == notification.id && !old.handle.empty() && delivery_ == Delivery::ServiceManager)
      StopTimers(old.handle);
  std::erase_if(entries, [&](const LocalNotification& n) { return n.id == notification.id; });
  LocalNotification entry = notification;
  // Stored in UTC, so sorting and the timer's delay do not depend on the time zone the caller
  // used.
  entry.fireTime = DateTime(notification.fireTime.ToUniversalTime().Ticks(), DateTimeKind::Utc);
  entry.handle = delivery_ == Delivery::ServiceManager ? StartTimer(entry) : std::string();
  entries.push_back(entry);
  // Equal times keep their order, so the newly scheduled entry comes after older ones for the same
  // moment.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  // Being sorted, the list loses its earliest fire times: two entries over the limit drop the
  // first two.
  if (entries.size() > NotificationScheduleFile::MaxEntries)
    entries.erase(entries.begin(), entries.end() - static_cast<long>(NotificationScheduleFile::MaxEntries));
  // Written last, once the handle is known; storing before StartTimer() would lose the timer's
  // name.
  Store(entries);
  Log::Info("Notification " + std::to_string(entry.id) + " scheduled for " +
            NotificationScheduleFile::FormatUtc(entry.fireTime) + (entry.handle.empty() ? "" : " (" + entry.handle + ")"));
}

void DesktopNotificationPlatform::CancelAll() {
  // Every timer of this folder, also those a damaged schedule file no longer names.
  if (delivery_ == Delivery::ServiceManager) StopTimers(UnitPrefix(Paths::DataDir()) + "-*.timer");
  std::string error;
  const auto entries = NotificationScheduleFile::Read(SchedulePath(), &error);
  // A file that cannot be read does not count as empty: it goes on to be replaced by an empty
  // schedule.
  if (entries && entries->empty()) return;  // nothing recorded: leave the folder as it is
  Store({});
}

std::vector<LocalNotification> DesktopNotificationPlatform::Scheduled() const { return Load(); }

}  // namespace wobu

/*
 * Registers the notifications command group: one sub-command prints the schedule found in a data
 * folder, the other switches the player's reminder setting there. AddNotificationCommands only
 * declares options and callbacks; List and Set run later, while CLI11 parses the command line, and
 * what they return becomes the exit code. Rows and confirmations go to stdout and messages to
 * stderr, so the list can be piped. List takes no lock, while Set needs the folder's lock before
 * it saves.
 */
#include "NotificationCommands.h"

#include <iostream>
#include <memory>
#include <string>

#include "DataCommands.h"
#include "data/KemriStorageManager.h"
#include "data/StorageException.h"
#include "data/notifications/LocalNotificationManager.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/notifications/NotificationScheduleFile.h"

namespace wobu::tools {
namespace {

int List(const std::string& dataDir) {
  const std::string path = NotificationScheduleFile::PathIn(dataDir);
  std::string error;
  const auto entries = NotificationScheduleFile::Read(path, &error);
  // No value means the read failed and error holds the reason. A schedule without entries is still
  // a value: it only gets a note on stderr and ends with 0.
  if (!entries) {
    std::cerr << "wobu-data: " << error << "\n";
    return 1;
  }
  if (entries->empty()) std::cerr << "wobu-data: no notification is scheduled in " << dataDir << "\n";
  for (const LocalNotification& n : *entries)
    std::cout << NotificationScheduleFile::FormatUtc(n.fireTime) << "\t" << EscapedText(n.title) << "\t"
              << EscapedText(n.text) << "\n";
  return 0;
}

// The player's "LocalNotification" setting in the folder's settings file.
int Set(const std::string& dataDir, const std::string& value) {
  Paths::SetDataDir(dataDir);
  // A running game holds its settings in memory and would write them over this change.
  DataDirLock lock;
  // The lock is a local of the whole function, so it outlives the save below.
  if (lock.Acquire(dataDir) == DataDirLock::Result::HeldElsewhere) {
    std::cerr << "wobu-data: the game is running with " << dataDir << "; close it first\n";
    return 1;
  }
  try {
    // Whatever is not exactly "on" switches reminders off; the IsMember check at registration
    // admits only the two words.
    LocalNotificationManager::SetSettingEnabled(value == "on");
  } catch (const std::exception& e) {
    std::cerr << "wobu-data: the setting cannot be saved: " << e.what() << "\n";
    return 1;
  }
  std::cout << "Reminders are " << value << " for " << dataDir << "\n";
  return 0;
}

}  // namespace

void AddNotificationCommands(CLI::App& app, int& exitCode) {
  // Shared ownership, because the options write into this string and the callbacks read it after
  // this function has returned.
  auto dataDir = std::make_shared<std::string>(Paths::DefaultDataDir());
  CLI::App* notifications = app.add_subcommand("notifications", "The game's scheduled local notifications");
  notifications->require_subcommand(1);
  CLI::App* list = notifications->add_subcommand(
      "list", "Every scheduled notification as: fire time (UTC), title, message (tab-separated, escaped)");
  list->add_option("--data-dir", *dataDir, "The game's data folder")->capture_default_str();
  list->callback([dataDir, &exitCode] { exitCode = List(*dataDir); });

  auto value = std::make_shared<std::string>();
  CLI::App* set = notifications->add_subcommand(
      "set", "Switch the game's reminders on or off (the \"LocalNotification\" setting; with the game closed)");
  set->add_option("STATE", *value, "on or off")->required()->check(CLI::IsMember({"on", "off"}));
  set->add_option("--data-dir", *dataDir, "The game's data folder")->capture_default_str();
  set->callback([dataDir, value, &exitCode] { exitCode = Set(*dataDir, *value); });
}

}  // namespace wobu::tools

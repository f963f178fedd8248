#include "NotificationCommands.h"

#include <iostream>
#include <memory>
#include <string>

#include "DataCommands.h"
#include "engine/platform/Paths.h"
#include "engine/platform/notifications/NotificationScheduleFile.h"

namespace wobu::tools {
namespace {

int List(const std::string& dataDir) {
  const std::string path = NotificationScheduleFile::PathIn(dataDir);
  std::string error;
  const auto entries = NotificationScheduleFile::Read(path, &error);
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

}  // namespace

void AddNotificationCommands(CLI::App& app, int& exitCode) {
  auto dataDir = std::make_shared<std::string>(Paths::DefaultDataDir());
  CLI::App* notifications = app.add_subcommand("notifications", "The game's scheduled local notifications");
  notifications->require_subcommand(1);
  CLI::App* list = notifications->add_subcommand(
      "list", "Every scheduled notification as: fire time (UTC), title, message (tab-separated, escaped)");
  list->add_option("--data-dir", *dataDir, "The game's data folder")->capture_default_str();
  list->callback([dataDir, &exitCode] { exitCode = List(*dataDir); });
}

}  // namespace wobu::tools

#pragma once
#include <CLI/CLI.hpp>

namespace wobu::tools {

// "notifications list [--data-dir D]": what the game has scheduled in a data folder, one
// notification a line: fire time (UTC), title, message (tab-separated, escaped). Sets
// `exitCode` to 1 when the schedule is there but cannot be read.
// "notifications set on|off [--data-dir D]": the player's reminder setting.
void AddNotificationCommands(CLI::App& app, int& exitCode);

}  // namespace wobu::tools

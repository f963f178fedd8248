#pragma once
#include <CLI/CLI.hpp>

namespace wobu::tools {

// "prefs list|get KEY [--secure] [--data-dir D]": reads a player's key-value stores without
// changing them. Sets `exitCode` to 1 when the store or the key is missing.
void AddPrefsCommands(CLI::App& app, int& exitCode);

}  // namespace wobu::tools

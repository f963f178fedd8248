#pragma once
#include <CLI/CLI.hpp>
#include <string>

namespace wobu::tools {

// Each adds its sub-commands to the program; a command's exit status lands in `status`.
void AddTableCommands(CLI::App& app, int& status);
void AddSaveCommands(CLI::App& app, int& status);

// Whole files, for the commands. Reading takes only a regular file (never blocking on a FIFO) of
// at most the size the game reads, and throws std::runtime_error with the reason; writing replaces
// the file atomically (a temporary created exclusively beside it, then a rename), never through a
// link.
std::string ReadFile(const std::string& path);
void WriteFileAtomically(const std::string& path, const std::string& text);

// A text on one line, whatever it holds: backslash, tab and line breaks escaped, other
// control characters as \xNN.
std::string EscapedText(const std::string& s);

}  // namespace wobu::tools

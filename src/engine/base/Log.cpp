/*
 * Hands each line first to the open captures and then, if its level is high enough, to stderr.
 * While the console is held, such lines wait in a list and are printed on release. One mutex
 * guards the captures, the hold flag and the waiting lines, so threads may write while another
 * holds the console.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace wobu {
namespace {

LogLevel g_consoleLevel = LogLevel::Warning;
std::mutex g_consoleMutex;
bool g_held = false;
std::vector<std::string> g_heldLines;

// Built on first use, so a capture created during static initialisation elsewhere finds the list
// ready.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Silent: return "";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> lock(g_consoleMutex);
  for (LogCapture* capture : Captures()) capture->lines_.push_back({level, std::string(text)});
  // Tested after the captures are served, so they also get lines too low for the console.
  if (level < g_consoleLevel) return;
  if (g_held) {
    g_heldLines.push_back(Prefix(level) + std::string(text));
    return;
  }
  // The length is passed along because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::HoldConsole(bool hold) {
  std::lock_guard<std::mutex> lock(g_consoleMutex);
  // A flag and not a count: one release ends the hold, however often it was set.
  g_held = hold;
  if (hold) return;
  for (const std::string& line : g_heldLines) std::fprintf(stderr, "%s\n", line.c_str());
  g_heldLines.clear();
}

void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
LogLevel Log::ConsoleLevel() { return g_consoleLevel; }

LogCapture::LogCapture() {
  std::lock_guard<std::mutex> lock(g_consoleMutex);
  Captures().push_back(this);
}

// Taking the lock keeps Write from appending to a capture that is going away.
LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> lock(g_consoleMutex);
  auto& captures = Captures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// An empty fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  }));
}

}  // namespace wobu

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wobu {

// Silent is only a console level: nothing is printed (captures still see every line).
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Silent = 3 };

// The engine's log. Lines go to stderr (from Warning up, or every line when verbose) and to
// any capture that is open, so tests can assert on what was written.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Minimum level printed to stderr; captures always see every line.
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  // While held (stderr is muted for a moment, say), lines for stderr wait and are printed,
  // in order, when the hold is released. Any thread may hold it.
  static void HoldConsole(bool hold);
};

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line written while it is alive (captures nest; each sees all lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // How many lines contain `fragment` (at `level`, or any level when omitted).
  int Count(std::string_view fragment) const;
  int Count(LogLevel level, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace wobu

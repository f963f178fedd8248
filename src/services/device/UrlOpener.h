#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wobu {

// Opens outside links (store, review, privacy and contact pages, mail) with the desktop's
// opener. The address is handed over as one argument of an argument vector, never through a
// shell, and only http, https and mailto addresses are opened.
class UrlOpener {
 public:
  // False (with a log line) for a refused address or when the opener could not be started.
  static bool Open(const std::string& url);
  static bool IsAllowed(const std::string& url);

  // Tests and headless runs replace the opener; every address handed over is also recorded.
  static void SetLauncher(std::function<bool(const std::vector<std::string>& argv)> launcher);
  static const std::vector<std::string>& opened();
};

}  // namespace wobu

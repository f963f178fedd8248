/*
 * Checks an outside address and hands it to a replaceable launcher. Open refuses what IsAllowed
 * rejects, records the rest, and calls the launcher with an argument vector. The default launcher
 * opens a tab when a browser page is present, else it starts xdg-open as a child process. Child
 * ids are kept in a shared list so that finished ones can be collected when the next opener
 * starts.
 */
#include "services/device/UrlOpener.h"

#include <sys/wait.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/ProcessRunner.h"
#include "engine/platform/web/BrowserPage.h"

namespace wobu {
namespace {

std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

// Openers started earlier; reaped without waiting whenever another one starts.
std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void ReapFinished() {
  auto& children = Children();
  for (size_t i = 0; i < children.size();) {
    int status = 0;
    // waitpid returns 0 while the child still runs. Its pid means it has ended and is now
    // collected, and -1 that it cannot be waited for; either way the entry goes.
    if (waitpid(children[i], &status, WNOHANG) != 0) {
      // The index stays put here, because the next entry has moved into this place.
      children.erase(children.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

// Starts the opener and does not wait for it.
bool SpawnDetached(const std::vector<std::string>& argv) {
  ReapFinished();
  const auto pid = ProcessRunner::Spawn(argv);
  if (!pid) return false;
  Children().push_back(*pid);
  return true;
}

// In a browser the page opens the address itself (the last argument) in a new tab.
bool OpenInBrowser(const std::vector<std::string>& argv) { return BrowserPage::OpenInNewTab(argv.back()); }

std::function<bool(const std::vector<std::string>&)> DefaultLauncher() {
  if (BrowserPage::present()) return OpenInBrowser;
  return SpawnDetached;
}

std::function<bool(const std::vector<std::string>&)>& Launcher() {
  static std::function<bool(const std::vector<std::string>&)> launcher = DefaultLauncher();
  return launcher;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  auto startsWith = [&](const char* prefix) {
    const std::string p(prefix);
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!(startsWith("https://") || startsWith("http://") || startsWith("mailto:"))) return false;
  // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
  // refused as control characters.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open the link \"" + url + "\": only http, https and mailto addresses are opened.");
    return false;
  }
  // Recorded before the launch, so an address whose opener fails is listed too, while a refused
  // one is not.
  Opened().push_back(url);
  if (!Launcher()({"xdg-open", url})) {
    Log::Warning(BrowserPage::present() ? "The browser did not open a tab for " + url
                                        : "Could not start xdg-open for " + url);
    return false;
  }
  return true;
}

void UrlOpener::SetLauncher(std::function<bool(const std::vector<std::string>&)> launcher) {
  // An empty function brings back the default, chosen anew by whether a browser page is present.
  Launcher() = launcher ? std::move(launcher) : DefaultLauncher();
}

const std::vector<std::string>& UrlOpener::opened() { return Opened(); }

}  // namespace wobu

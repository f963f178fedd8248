#include "engine/platform/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace wobu {

#ifdef __EMSCRIPTEN__

bool BrowserPage::present() { return true; }

bool BrowserPage::OpenInNewTab(const std::string& url) {
  // The address goes over as a string argument, never as script text.
  return EM_ASM_INT(
             {
               var opened = window.open(UTF8ToString($0), '_blank', 'noopener');
               // With noopener the browser answers null even when it opened the tab.
               return opened === null && !navigator.userActivation ? 0 : 1;
             },
             url.c_str()) != 0;
}

#else

bool BrowserPage::present() { return false; }
bool BrowserPage::OpenInNewTab(const std::string&) { return false; }

#endif

}  // namespace wobu

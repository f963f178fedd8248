#pragma once
#include <string>

namespace wobu {

// The web page the game runs in, in the browser build. On the desktop there is none: present()
// is false and the rest does nothing.
class BrowserPage {
 public:
  static bool present();
  // Opens an address in a new tab (a browser lets a page do that shortly after a tap). False
  // when there is no page or the browser refused.
  static bool OpenInNewTab(const std::string& url);
};

}  // namespace wobu

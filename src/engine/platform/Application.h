#pragma once
#include <string>

namespace wobu {

// The running program as the game sees it.
class Application {
 public:
  static void Quit();
  static bool isQuitting();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::string version();
  static bool isMobilePlatform() { return false; }
  // "Linux" on the desktop; the mobile ports answer "Android" or "IPhonePlayer".
  static std::string platform() { return "Linux"; }
};

}  // namespace wobu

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
  // Off (the default), a window without focus drops to a low frame rate; on, it keeps the
  // target rate (a run goes on being drawn smoothly).
  static bool runInBackground();
  static void SetRunInBackground(bool value);
  static std::string version();
  static bool isMobilePlatform() { return false; }
  // "Linux" on the desktop; the mobile ports answer "Android" or "IPhonePlayer".
  static std::string platform() { return "Linux"; }
};

}  // namespace wobu

#pragma once

namespace wobu {

// The start-up hook, run once per process before the first scene: engine analytics, the
// persistent object from the resource "DontDestroyObject", the back key's default action and
// the target frame rate.
class InitializeGameSettings {
 public:
  static void Initialize();
};

}  // namespace wobu

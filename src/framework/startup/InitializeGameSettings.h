#pragma once

namespace wobu {

// The start-up hook, run once per process before the first scene: engine analytics, the
// persistent object from the resource "DontDestroyObject", the back key's default action, the
// save-failed dialog as the answer to a save that failed on both copies, and the target frame
// rate.
class InitializeGameSettings {
 public:
  static void Initialize();
};

}  // namespace wobu

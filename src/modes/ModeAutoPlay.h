#pragma once
#include <string>

namespace wobu {

class AutoPlayer;

// The built-in player in the gravity and mission modes. From the title screen it goes to the
// asked mode, plays its runs with the classic player's timing, and answers the mode's
// dialogs as a cautious player: it lets revive offers run out and declines the skip. In the
// mission mode it plays the asked stage (open or not: it is a tool for checking stages) until
// it is cleared or the asked number of attempts is used up.
class ModeAutoPlay {
 public:
  static void Install(const std::string& mode, int mission, int stage);
  static void Uninstall();

 private:
  static bool Drive(AutoPlayer& player);
};

}  // namespace wobu

#pragma once
#include <string>

#include "engine/object/Component.h"

namespace wobu {

// The platform leaderboard: signs the player in once per process when it starts (only while the
// remote switch "Leaderboard" is on) and opens the leaderboard screen, or the notice panel for a
// player who is not signed in. No score is reported.
class GameCenterManager : public Behaviour {
 public:
  static inline bool initFlg = false;
  // Signed in.
  static inline bool GameCenterState = false;
  // The signed-in player, for logs.
  static inline std::string userInfo;

  void Start() override;

  static void Init();
  static void ShowLeaderboardUI();

  // Back to a process that has not signed in yet (tests).
  static void ResetForTests();
};

}  // namespace wobu

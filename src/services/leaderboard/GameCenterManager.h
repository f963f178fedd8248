#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Component.h"

namespace wobu {

// The platform leaderboard: signs the player in once per process when it starts (only while the
// remote switch "Leaderboard" is on) and opens the leaderboard screen, or the notice panel for a
// player who is not signed in. The player's best score is reported, so the board shows it.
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
  // The signed-in player's best score goes to the leaderboard (at sign-in, the record's best;
  // after a run, a new best). Nothing while not signed in.
  static void ReportScore(int64_t score);

  // Back to a process that has not signed in yet (tests).
  static void ResetForTests();
};

}  // namespace wobu

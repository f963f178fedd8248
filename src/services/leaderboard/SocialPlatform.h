#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/PersistentSingleton.h"

namespace wobu {

// The signed-in player as the platform's social service reports it.
struct LocalUser {
  std::string userName;
  std::string id;
  bool underage = false;
};

// The local stand-in for the platform's social service (sign-in, leaderboard screen). Like the
// real one it answers later, on the main thread, after a short real-time delay (so the answer
// also comes while the game's time is stopped); it lives on an object that survives scene
// changes, so an answer is never lost with the screen that asked.
class SocialPlatform : public PersistentSingleton<SocialPlatform> {
 public:
  static constexpr float kAnswerSeconds = 0.6f;

  // Asks to sign the local player in; `callback(success, user)` runs once.
  void Authenticate(std::function<void(bool success, const LocalUser& user)> callback);
  // The platform's leaderboard screen: its look is the resource "Platform/Leaderboard" (the
  // framework registers it), opened over everything; it lists the signed-in player's best
  // reported score.
  void ShowLeaderboardUI();
  static inline const std::string BoardResourcePath = "Platform/Leaderboard";
  // A score for the signed-in player's entry; the board keeps the best one, across launches.
  void ReportScore(int64_t score);
  static int64_t bestReportedScore();
  // The signed-in player's name, or empty before a sign-in answered.
  static const std::string& playerName();

  // Whether sign-in succeeds (a player without an account fails); true unless set.
  static void SetSignInSucceeds(bool succeeds);
  static int leaderboardShownCount();
  static int authenticateCount();
  static int reportCount();
  static void ResetForTests();
};

}  // namespace wobu

/*
 * Imitates a platform sign-in and leaderboard inside the process. Authenticate starts a sequence
 * that answers after a delay, using the outcome set in the shared State. That State also holds the
 * call counters and the player's name, while the best score lives in PlayerPrefs and so outlasts
 * the process.
 */
#include "services/leaderboard/SocialPlatform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sequence/Sequence.h"

namespace wobu {
namespace {

struct State {
  bool succeeds = true;
  int shown = 0;
  int authenticated = 0;
  int reported = 0;
  std::string player;
};

// The platform keeps the board itself; the stand-in keeps it in the plain store.
constexpr const char* kBestKey = "SocialPlatform_Best";

State& S() {
  static State state;
  return state;
}

// The callback is taken by value because the sequence outlives the call that started it; a
// reference would dangle after the wait.
Sequence AnswerLater(std::function<void(bool, const LocalUser&)> callback) {
  co_await WaitRealSeconds(SocialPlatform::kAnswerSeconds);
  LocalUser user;
  // Read after the wait, so SetSignInSucceeds still has an effect while an answer is pending. On
  // failure the callback gets a user with empty fields.
  const bool ok = S().succeeds;
  if (ok) {
    user.userName = "Player";
    user.id = "local:1";
    user.underage = false;
    S().player = user.userName;
  }
  callback(ok, user);
}

}  // namespace

void SocialPlatform::Authenticate(std::function<void(bool, const LocalUser&)> callback) {
  ++S().authenticated;
  // Calling an empty function would throw when the answer comes, so one that does nothing takes
  // its place.
  if (!callback) callback = [](bool, const LocalUser&) {};
  StartSequence(AnswerLater(std::move(callback)));
}

void SocialPlatform::ShowLeaderboardUI() {
  // Counted before the resource lookup, so a missing board still counts as shown.
  ++S().shown;
  Log::Info("leaderboard screen");
  Template board = TemplateRegistry::Current().Find(BoardResourcePath);
  if (!board) {
    Log::Error("The resource " + BoardResourcePath + " is missing.");
    return;
  }
  board.Instantiate()->transform()->SetLocalScale({1, 1, 1});
}

void SocialPlatform::ReportScore(int64_t score) {
  ++S().reported;
  // The report is already counted, kept or not. With a best of 500, a score of 500 changes nothing
  // and 600 replaces it; 3000000000 is stored as 2147483647.
  if (score <= 0 || score <= bestReportedScore()) return;
  // The store keeps 32-bit numbers; a score beyond that is kept at the largest one.
  PlayerPrefs::SetInt(kBestKey, static_cast<int32_t>(std::min<int64_t>(score, INT32_MAX)));
  try {
    PlayerPrefs::Save();
  } catch (const std::exception& e) {
    Log::Warning(std::string("The leaderboard could not keep the score now: ") + e.what());
  }
}

// A negative stored number reads as 0, the same as no score.
int64_t SocialPlatform::bestReportedScore() { return std::max(0, PlayerPrefs::GetInt(kBestKey, 0)); }

const std::string& SocialPlatform::playerName() { return S().player; }
int SocialPlatform::reportCount() { return S().reported; }

void SocialPlatform::SetSignInSucceeds(bool succeeds) { S().succeeds = succeeds; }
int SocialPlatform::leaderboardShownCount() { return S().shown; }
int SocialPlatform::authenticateCount() { return S().authenticated; }
// Restores the counters, name and sign-in outcome; the best score in PlayerPrefs stays.
void SocialPlatform::ResetForTests() { S() = State{}; }

}  // namespace wobu

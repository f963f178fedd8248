#include "services/leaderboard/SocialPlatform.h"

#include "engine/base/Log.h"
#include "engine/sequence/Sequence.h"

namespace wobu {
namespace {

struct State {
  bool succeeds = true;
  int shown = 0;
  int authenticated = 0;
};

State& S() {
  static State state;
  return state;
}

Sequence AnswerLater(std::function<void(bool, const LocalUser&)> callback) {
  co_await WaitRealSeconds(SocialPlatform::kAnswerSeconds);
  LocalUser user;
  const bool ok = S().succeeds;
  if (ok) {
    user.userName = "Player";
    user.id = "local:1";
    user.underage = false;
  }
  callback(ok, user);
}

}  // namespace

void SocialPlatform::Authenticate(std::function<void(bool, const LocalUser&)> callback) {
  ++S().authenticated;
  if (!callback) callback = [](bool, const LocalUser&) {};
  StartSequence(AnswerLater(std::move(callback)));
}

void SocialPlatform::ShowLeaderboardUI() {
  ++S().shown;
  Log::Info("leaderboard screen");
}

void SocialPlatform::SetSignInSucceeds(bool succeeds) { S().succeeds = succeeds; }
int SocialPlatform::leaderboardShownCount() { return S().shown; }
int SocialPlatform::authenticateCount() { return S().authenticated; }
void SocialPlatform::ResetForTests() { S() = State{}; }

}  // namespace wobu

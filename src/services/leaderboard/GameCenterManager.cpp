/*
 * Ties the player's record to the social platform. Init requests the sign-in, and its later answer
 * sets the shared GameCenterState, which then decides whether scores are passed on and which
 * screen opens.
 */
#include "services/leaderboard/GameCenterManager.h"

#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "services/HuvrenUtils.h"
#include "services/leaderboard/GameCenterPanel.h"
#include "services/leaderboard/SocialPlatform.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

void GameCenterManager::Start() { Init(); }

void GameCenterManager::Init() {
  if (!HuvrenUtils::On(StaticOnlineParams::Leaderboard) || initFlg) return;
  // Set when the request goes out, not when it is answered, so a second Start meanwhile asks
  // nothing and a failed sign-in is not repeated. With the switch off it stays false, and a later
  // Init can still sign in.
  initFlg = true;
  SocialPlatform::Instance()->Authenticate([](bool success, const LocalUser& user) {
    GameCenterState = success;
    if (!success) {
      Log::Info("leaderboard: the player is not signed in");
      return;
    }
    userInfo = "name " + user.userName + ", id " + user.id + ", underage " + (user.underage ? "yes" : "no");
    Log::Info("leaderboard: signed in, " + userInfo);
    // Works only because GameCenterState was set above; ReportScore drops scores without it.
    ReportScore(GameDataManager::GameData().highScore);
  });
}

void GameCenterManager::ShowLeaderboardUI() {
  if (!GameCenterState) {
    if (GameCenterPanel* panel = GameCenterPanel::Instance()) panel->Show();
    return;
  }
  SocialPlatform::Instance()->ShowLeaderboardUI();
}

void GameCenterManager::ReportScore(int64_t score) {
  if (!GameCenterState) return;
  SocialPlatform::Instance()->ReportScore(score);
}

void GameCenterManager::ResetForTests() {
  initFlg = false;
  GameCenterState = false;
  userInfo.clear();
}

}  // namespace wobu

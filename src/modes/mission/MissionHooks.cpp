/*
 * Sends each reward to its installed dialog callback, or to the shared fallback `Grant` when that
 * callback is empty.
 */
#include "modes/mission/MissionHooks.h"

#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"

namespace wobu {
namespace {

// The ownership check keeps a repeated reward from being added twice. The save comes before
// `closed`, so whatever `closed` starts runs after it.
void Grant(const AvatarData& row, const Action& closed) {
  GameData& data = GameDataManager::GameData();
  if (!data.HasAvatar(row)) data.AddAvatar(row);
  GameDataManager::SaveGameData();
  if (closed) closed();
}

}  // namespace

void MissionHooks::ShowGetAvatarDialog(const AvatarData& row, Action closed) {
  if (showGetAvatarDialog) showGetAvatarDialog(row, std::move(closed));
  else Grant(row, closed);
}

void MissionHooks::ShowGetBackgroundDialog(const AvatarData& row, Action closed) {
  if (showGetBackgroundDialog) showGetBackgroundDialog(row, std::move(closed));
  else Grant(row, closed);
}

void MissionHooks::Reset() {
  showGetAvatarDialog = nullptr;
  showGetBackgroundDialog = nullptr;
}

}  // namespace wobu

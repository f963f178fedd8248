/*
 * Converts between scene values and the engine's scene names through one table, searched from the
 * top in both directions.
 */
#include "framework/scenes/GameScenes.h"

#include <utility>

namespace wobu {
namespace {

// A new scene needs a row here as well as its enum member; without one it has no name, and its
// name cannot be turned back into a value.
constexpr std::pair<GameScenes, const char*> kNames[] = {
    {GameScenes::TransitionManager, "TransitionManager"},
    {GameScenes::Main, "Main"},
    {GameScenes::ContinueDialog, "ContinueDialog"},
    {GameScenes::AvatarDialog, "AvatarDialog"},
    {GameScenes::GetAvatarDialog, "GetAvatarDialog"},
    {GameScenes::GetBackgroundDialog, "GetBackgroundDialog"},
    {GameScenes::GetPetDialog, "GetPetDialog"},
    {GameScenes::Gacha, "Gacha"},
    {GameScenes::SettingsDialog, "SettingsDialog"},
    {GameScenes::AdRewardAvatarDialog, "AdRewardAvatarDialog"},
    {GameScenes::AdRewardPetDialog, "AdRewardPetDialog"},
    {GameScenes::SaveFailedDialog, "SaveFailedDialog"},
    {GameScenes::ApplicationExitConfirmDialog, "ApplicationExitConfirmDialog"},
    {GameScenes::SkinActivity, "SkinActivity"},
    {GameScenes::Mission, "Mission"},
    {GameScenes::MissionSelectDialog, "MissionSelectDialog"},
    {GameScenes::MissionSkipDialog, "MissionSkipDialog"},
    {GameScenes::MissionLockDialog, "MissionLockDialog"},
    {GameScenes::Gravity, "Gravity"},
    {GameScenes::PetActivity, "PetActivity"},
};

}  // namespace

const char* ToSceneName(GameScenes scene) {
  for (const auto& [s, name] : kNames)
    if (s == scene) return name;
  // A value without a row, such as 9, which the enum skips, gives an empty name; SceneGate counts
  // an empty target as unreachable.
  return "";
}

// The match is exact and case-sensitive: "Main" gives GameScenes::Main, "main" gives nullopt.
std::optional<GameScenes> SceneFromName(const std::string& name) {
  for (const auto& [s, n] : kNames)
    if (name == n) return s;
  return std::nullopt;
}

}  // namespace wobu

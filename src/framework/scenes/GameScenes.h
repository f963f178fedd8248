#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace wobu {

// The game's scenes; each engine scene is named exactly after its member.
enum class GameScenes : int32_t {
  TransitionManager = 0,
  Main = 1,
  ContinueDialog = 2,
  AvatarDialog = 3,
  GetAvatarDialog = 4,
  GetBackgroundDialog = 5,
  GetPetDialog = 6,
  Gacha = 7,
  SettingsDialog = 8,
  AdRewardAvatarDialog = 10,
  AdRewardPetDialog = 11,
  SaveFailedDialog = 14,
  ApplicationExitConfirmDialog = 15,
  SkinActivity = 16,
  Mission = 17,
  MissionSelectDialog = 18,
  MissionSkipDialog = 19,
  MissionLockDialog = 20,
  Gravity = 22,
  PetActivity = 23,
};

// How a full scene change treats a loaded scene.
enum class SceneType : int32_t { Default = 0, ManualUnloadOnly = 1 };

const char* ToSceneName(GameScenes scene);
std::optional<GameScenes> SceneFromName(const std::string& name);

}  // namespace wobu

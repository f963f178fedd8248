#pragma once
#include <string>

namespace wobu {

class GameObject;

// Entry points that build a catalogue row's visuals under a root the caller hands in, by asset
// name. Each returns false (with one error line) when the look file is missing; the root is
// then left empty. The classes behind them (AvatarRig, StageArt, WobuArt, PetArt) take a look
// directly.
bool BuildAvatarRig(GameObject& root, const std::string& avatarAssetName);
bool BuildBackdrop(GameObject& root, const std::string& stageAssetName);
bool BuildTable(GameObject& root, const std::string& stageAssetName);
// Block skin `index` (0-based) of a stage.
bool BuildStageWobu(GameObject& root, const std::string& stageAssetName, int index);
bool BuildPet(GameObject& root, const std::string& petAssetName);
bool BuildEgg(GameObject& root, const std::string& petAssetName);

}  // namespace wobu

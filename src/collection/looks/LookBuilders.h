#pragma once
#include <string>

namespace wobu {

class GameObject;

// Entry points that build a look's visuals under a root the caller hands in. Each returns false
// (with one error line) when the look file is missing; the root is then left empty.
bool BuildAvatarRig(GameObject& root, const std::string& avatarAssetName);

}  // namespace wobu

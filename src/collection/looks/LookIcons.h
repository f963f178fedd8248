#pragma once
#include <memory>
#include <string>

namespace wobu {

class GameObject;
class Sprite;

// Icons of catalogue rows for the collection browser: one flat picture each (a badge with the
// avatar's head and shoulders, a little view of the stage with a block, the pet in a circle),
// 1.6 units square, composed from the same art as the rigs. Cached per asset name; nothing (one
// error line) when the look file is missing.
class LookIcons {
 public:
  static std::shared_ptr<Sprite> AvatarIcon(const std::string& assetName);
  static std::shared_ptr<Sprite> BackgroundIcon(const std::string& assetName);
  static std::shared_ptr<Sprite> PetIcon(const std::string& assetName);
  // The pet's egg with its print, centred, for UI images (nothing for an unknown pet); the
  // empty name gives a plain egg that tells nothing of its pet.
  static std::shared_ptr<Sprite> EggIcon(const std::string& assetName);
  // By catalogue category (1 avatar, 2 background, 3 pet); nothing for any other category.
  static std::shared_ptr<Sprite> Icon(int category, const std::string& assetName);
  // The icon as a world object: <root> / Icon (a sprite renderer).
  static bool Build(GameObject& root, int category, const std::string& assetName);
};

}  // namespace wobu

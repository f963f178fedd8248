#pragma once
#include <string>

namespace wobu {

// A component whose picture clips may swap by asset path ("Sprites/Girl/Blink.svg"): sprite
// renderers and UI images implement it and load the sprite through their own cache. The
// animator calls it only when the key's path differs from the one it set last.
class ISpriteTarget {
 public:
  virtual ~ISpriteTarget() = default;
  virtual void SetSpriteByPath(const std::string& assetPath) = 0;
};

}  // namespace wobu

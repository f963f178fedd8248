#pragma once
#include <memory>
#include <string>

#include "engine/object/Template.h"

namespace wobu {

class Sprite;

// Where the assets of a resource pack live: "AssetBundle/{pack}/{asset}" under the asset roots
// (pictures) or as registered templates (objects). Missing assets give nothing, logged once.
class AssetLoader {
 public:
  static constexpr const char* PathFormat = "AssetBundle/{0}/{1}";

  static std::string PathOf(const std::string& bundleName, const std::string& assetName);
  static std::shared_ptr<Sprite> LoadSprite(const std::string& bundleName, const std::string& assetName);
  static Template LoadObject(const std::string& bundleName, const std::string& assetName);
};

}  // namespace wobu

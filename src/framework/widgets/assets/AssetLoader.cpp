/*
 * Turns a pack and an asset name into one resource path and asks Resources for the sprite or the
 * template stored there.
 */
#include "framework/widgets/assets/AssetLoader.h"

#include "core/StringFormat.h"
#include "engine/resources/Resources.h"

namespace wobu {

std::string AssetLoader::PathOf(const std::string& bundleName, const std::string& assetName) {
  // Pack "ui" and asset "icon" give "AssetBundle/ui/icon".
  return Format(PathFormat, bundleName, assetName);
}

std::shared_ptr<Sprite> AssetLoader::LoadSprite(const std::string& bundleName, const std::string& assetName) {
  return Resources::LoadSprite(PathOf(bundleName, assetName));
}

Template AssetLoader::LoadObject(const std::string& bundleName, const std::string& assetName) {
  return Resources::LoadTemplate(PathOf(bundleName, assetName));
}

}  // namespace wobu

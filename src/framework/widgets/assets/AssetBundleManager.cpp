/*
 * Notes the pack's name in a set, then passes the load to AssetLoader, whose result goes straight
 * back to the caller.
 */
#include "framework/widgets/assets/AssetBundleManager.h"

#include "engine/render/Sprite.h"
#include "framework/widgets/assets/AssetLoader.h"

namespace wobu {

AssetBundleManager* AssetBundleManager::Get() {
  if (ExistsInstance()) return Instance();
  return GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
}

std::shared_ptr<Sprite> AssetBundleManager::LoadSprite(const std::string& bundleName, const std::string& assetName) {
  // Noted before the load, so a pack counts as opened even when the asset is missing; a repeated
  // name changes nothing.
  opened_.insert(bundleName);
  return AssetLoader::LoadSprite(bundleName, assetName);
}

Template AssetBundleManager::LoadObject(const std::string& bundleName, const std::string& assetName) {
  opened_.insert(bundleName);
  return AssetLoader::LoadObject(bundleName, assetName);
}

}  // namespace wobu

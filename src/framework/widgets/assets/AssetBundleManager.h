#pragma once
#include <memory>
#include <set>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/object/Template.h"

namespace wobu {

class Sprite;

// The screen's keeper of resource packs: loads their assets through AssetLoader and remembers
// which packs the screen has opened. Made on demand by the loaders that need it.
class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
 public:
  std::shared_ptr<Sprite> LoadSprite(const std::string& bundleName, const std::string& assetName);
  Template LoadObject(const std::string& bundleName, const std::string& assetName);
  bool IsOpened(const std::string& bundleName) const { return opened_.count(bundleName) > 0; }

  // The instance of the loaded scenes, or a new one on an object of the scene being built.
  static AssetBundleManager* Get();

 private:
  std::set<std::string> opened_;
};

}  // namespace wobu

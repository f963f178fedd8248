/*
 * Goes through the entries in order, giving pictures to existing components first and then
 * instantiating objects under their parents. Assets that don't load and empty references are
 * skipped one by one, so the rest still goes through. Load() keeps no record of earlier runs, so
 * calling it again after Awake() makes another set of objects.
 */
#include "framework/widgets/assets/AssetBundleLoader.h"

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/widgets/assets/AssetBundleManager.h"

namespace wobu {
namespace {

constexpr const char* kCloneSuffix = "(Clone)";

std::string WithoutClone(std::string name) {
  const std::string suffix = kCloneSuffix;
  // The size check comes first because the unsigned subtraction would wrap on a shorter name;
  // "Card(Clone)" has 11 characters, loses 7 and becomes "Card".
  if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.erase(name.size() - suffix.size());
  return name;
}

}  // namespace

void AssetBundleLoader::Awake() { Load(); }

void AssetBundleLoader::Load() {
  AssetBundleManager* manager = AssetBundleManager::Get();
  for (Entry& entry : entries) {
    for (const SpriteAssignment& assignment : entry.sprites) {
      std::shared_ptr<Sprite> sprite = manager->LoadSprite(entry.bundleName, assignment.assetName);
      if (!sprite) continue;
      for (const SpriteTarget& target : assignment.targets) {
        if (!target.target) continue;
        // Any type other than ImageSprite is tried as a SpriteRenderer; a component of another
        // class is left alone.
        if (target.type == ImageSprite) {
          if (auto* image = dynamic_cast<Image*>(target.target.Get())) image->SetSprite(sprite);
        } else if (auto* renderer = dynamic_cast<SpriteRenderer*>(target.target.Get())) {
          renderer->SetSprite(sprite);
        }
      }
    }
    for (const ObjectInstantiation& object : entry.objects) {
      Template t = manager->LoadObject(entry.bundleName, object.assetName);
      if (!t) continue;
      for (const Ref<Transform>& parent : object.parents) {
        if (!parent) continue;
        GameObject* made = t.Instantiate(parent.Get());
        // Renamed before the event, so listeners already see the final name.
        made->SetName(WithoutClone(made->name()));
        entry.onInstantiated.Invoke(made);
      }
    }
  }
}

}  // namespace wobu

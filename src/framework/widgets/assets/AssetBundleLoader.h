#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Transform;

// Fills a screen with assets of resource packs when it wakes: for each entry (a pack), each
// named picture is set on its targets (an Image's sprite for type 0, a SpriteRenderer's for type
// 1) and each named object is made once under each of its parents (named without the engine's
// "(Clone)" ending) and handed to the entry's `onInstantiated`. A missing asset leaves its
// targets as they were.
class AssetBundleLoader : public Behaviour {
 public:
  enum TargetType { ImageSprite = 0, SpriteRendererSprite = 1 };
  struct SpriteTarget {
    int type = ImageSprite;
    Ref<Component> target;
  };
  struct SpriteAssignment {
    std::string assetName;
    std::vector<SpriteTarget> targets;
  };
  struct ObjectInstantiation {
    std::string assetName;
    std::vector<Ref<Transform>> parents;
  };
  struct Entry {
    std::string bundleName;
    std::vector<SpriteAssignment> sprites;
    std::vector<ObjectInstantiation> objects;
    UIEvent<GameObject*> onInstantiated;
  };

  std::vector<Entry> entries;

  void Awake() override;
  void Load();
};

}  // namespace wobu

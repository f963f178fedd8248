#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace wobu {

// One renderer and its pictures in the other languages.
struct SpriteLocalizeData {
  Ref<SpriteRenderer> spriteRenderer;
  // English, ChinaCn, ChinaTw, in that order; the authored sprite is the Japanese one.
  std::vector<std::shared_ptr<Sprite>> localizeSpriteArray;
};

// Swaps pictures with words in them (titles, logos) for the current language when its object
// is created. Japanese keeps the authored sprites.
class SpriteLocalizer : public Behaviour {
 public:
  std::vector<SpriteLocalizeData> localizeDataArray;

  void Awake() override;
};

}  // namespace wobu

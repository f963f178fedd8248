#pragma once
#include "engine/animation/IColorTarget.h"
#include "engine/object/Component.h"

namespace wobu {

// Lets clips animate the tint (and alpha) of the sprite renderer on the same object: gleams,
// flashes and glows fade through it.
class SpriteTint : public Behaviour, public IColorTarget {
 public:
  Color color() const override;
  void SetColor(Color color) override;
};

}  // namespace wobu

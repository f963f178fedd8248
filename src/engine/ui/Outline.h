#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace wobu {

// A stroke round the glyphs of the Text on the same object (the big outlined numbers):
// `effectDistance` is its width in canvas units (the larger of x and y is used; the stroke is
// drawn evenly all round).
class Outline : public Behaviour {
 public:
  Color effectColor{0, 0, 0, 1};
  Vector2 effectDistance{3, -3};

  float width() const;
};

}  // namespace wobu

#pragma once
#include "engine/math/Color.h"

namespace wobu {

// A component whose tint clips may animate (colour channels and alpha): sprite renderers, UI
// images and texts implement it. The animator reads the colour, changes the animated channels
// and writes it back only when something changed.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace wobu

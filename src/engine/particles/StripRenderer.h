#pragma once
#include <vector>

#include "engine/particles/StripVertex.h"
#include "engine/render/Renderer.h"

namespace wobu {

// A renderer that draws one ribbon: subclasses say where its points are (in world space), and
// the bounds and the drawing follow from them.
class StripRenderer : public Renderer {
 public:
  // World space; empty (or fewer than two points) draws nothing.
  virtual void BuildStrip(std::vector<StripVertex>& out) const = 0;

  bool GetWorldBounds(Rect& bounds) const override;
  void Draw(Graphics& graphics) override;
};

}  // namespace wobu

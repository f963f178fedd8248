#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/SortingLayer.h"

namespace wobu {

class Graphics;
class Material;

enum class RenderSpace {
  World = 0,          // drawn by every camera that sees the object's layer, in world units
  ScreenOverlay = 1,  // drawn once after all cameras, in screen pixels (origin bottom left)
};

class SortingGroup;

// Base of everything that draws: sprites, shapes, particles, lines, trails, canvases. The
// engine keeps the enabled renderers of active objects in a live list; each frame the render
// module culls them by every camera's view, orders those in sight (see docs/engine.md, "Draw
// order") and calls Draw once per camera that sees them. Derive, override Draw (and
// GetWorldBounds to be culled), and draw through the Graphics handed in; it is already set to
// the camera's world space.
class Renderer : public Behaviour {
 public:
  Renderer() { SetRole(ComponentRole::Renderer); }

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // The layer's place in SortingLayer::layers() (later layers draw on top).
  int sortingLayerValue() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // What it draws with (nothing: its plain way); sprite renderers honour a cross-fade.
  std::shared_ptr<Material> sharedMaterial;

  // Drawn by a camera (or as an overlay) in the last frame that was drawn.
  bool isVisible() const;

  virtual RenderSpace renderSpace() const { return RenderSpace::World; }
  // The world-space box the drawing stays inside; false means "don't cull me".
  virtual bool GetWorldBounds(Rect& /*bounds*/) const { return false; }
  // GetWorldBounds, kept from one frame to the next while the transform stays where it was and
  // nothing called InvalidateBounds (for renderers whose boundsFollowTransform()).
  bool CachedWorldBounds(Rect& bounds) const;
  virtual void Draw(Graphics& graphics) = 0;

  // Called by the render module after it drew this renderer in frame `frame`.
  void MarkDrawn(int64_t frame) { drawnFrame_ = frame; }

 protected:
  // True when the bounds change only with the transform and with what calls InvalidateBounds
  // (a sprite's picture or flips): they are then computed again only when one of those changed.
  virtual bool boundsFollowTransform() const { return false; }
  void InvalidateBounds() { boundsValid_ = false; }

 private:
  friend class DrawList;
  mutable Rect bounds_;
  mutable uint64_t boundsStamp_ = 0;
  mutable bool bounded_ = false;
  mutable bool boundsValid_ = false;
  std::string sortingLayerName_ = SortingLayer::kDefault;
  // Kept by the draw list: the place in tree order and the nearest live sorting group.
  uint64_t treeOrder_ = 0;
  SortingGroup* group_ = nullptr;
  mutable int layerValue_ = 0;
  mutable uint32_t layerGeneration_ = 0;
  int sortingOrder_ = 0;
  int64_t drawnFrame_ = -1;
};

}  // namespace wobu

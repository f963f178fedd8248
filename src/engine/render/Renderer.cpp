/*
 * Keeps a renderer's sorting-layer place and world bounds in mutable caches, checked against a
 * generation or stamp before reuse.
 */
#include "engine/render/Renderer.h"

#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace wobu {

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // SortingLayer's counter starts at 1, so 0 makes the next sortingLayerValue() look the new name
  // up.
  layerGeneration_ = 0;
}

int Renderer::sortingLayerValue() const {
  if (layerGeneration_ != SortingLayer::generation()) {
    layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    layerGeneration_ = SortingLayer::generation();
  }
  return layerValue_;
}

bool Renderer::CachedWorldBounds(Rect& bounds) const {
  if (!boundsFollowTransform()) return GetWorldBounds(bounds);
  const uint64_t stamp = transform()->changeStamp();
  if (!boundsValid_ || stamp != boundsStamp_) {
    bounded_ = GetWorldBounds(bounds_);
    boundsStamp_ = stamp;
    boundsValid_ = true;
  }
  bounds = bounds_;
  return bounded_;
}

// At frame 0 the initial -1 would pass the second test, hence the first.
bool Renderer::isVisible() const { return drawnFrame_ >= 0 && drawnFrame_ >= Time::frameCount() - 1; }

}  // namespace wobu

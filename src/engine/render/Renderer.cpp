#include "engine/render/Renderer.h"

#include "engine/time/Time.h"

namespace wobu {

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  layerGeneration_ = 0;
}

int Renderer::sortingLayerValue() const {
  if (layerGeneration_ != SortingLayer::generation()) {
    layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    layerGeneration_ = SortingLayer::generation();
  }
  return layerValue_;
}

bool Renderer::isVisible() const { return drawnFrame_ >= 0 && drawnFrame_ >= Time::frameCount() - 1; }

}  // namespace wobu

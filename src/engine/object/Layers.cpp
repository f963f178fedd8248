/*
 * Keeps one table of layer names indexed by layer number, built on first use and shared by the
 * lookups in both directions and by renames.
 */
#include "engine/object/Layers.h"

#include <array>

#include "engine/base/Log.h"

namespace wobu {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  // The scan goes upward, so when two layers share a name the lower number wins. Unnamed slots
  // hold an empty string, which is why an empty query is turned away first.
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return Names()[static_cast<size_t>(layer)];
}

void Layers::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    Log::Error("Layer " + std::to_string(layer) + " is out of range 0.." + std::to_string(kCount - 1));
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace wobu

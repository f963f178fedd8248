/*
 * Keeps one process-wide table of 32 layer names and translates between names, layer numbers and
 * bit masks. An empty string in the table marks a free slot: lookup refuses to match it and
 * registration searches for it. Both ways of naming a layer first look for a current holder of the
 * name, so a name belongs to one layer at most.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/base/Log.h"

namespace wobu {
namespace {

// Built on the first call, so the engine's own names are in place whichever function is used
// first.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n{};
    n[LayerMask::kDefault] = "Default";
    n[LayerMask::kIgnoreRaycast] = "Ignore Raycast";
    n[LayerMask::kUI] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (const auto& name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("There is no layer named \"" + name + "\".");
      continue;
    }
    // Layer n is bit n: "Default" and "UI" give 1 | 32 = 33, and a repeated name changes nothing.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer " + std::to_string(layer) + " is out of range 0.." + std::to_string(kLayerCount - 1) + ".");
    return false;
  }
  if (name.empty()) {
    Log::Error("A layer needs a name.");
    return false;
  }
  auto& names = Names();
  // Giving layer 0 the name it already has still passes and reports success.
  if (layer == kDefault && name != names[0]) {
    Log::Error("Layer 0 is \"Default\" and keeps its name.");
    return false;
  }
  const int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) {
    Log::Error("The layer name \"" + name + "\" is already layer " + std::to_string(existing) + ".");
    return false;
  }
  names[static_cast<size_t>(layer)] = name;
  return true;
}

int LayerMask::Register(const std::string& name) {
  if (name.empty()) {
    Log::Error("A layer needs a name.");
    return -1;
  }
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  // Unnamed slots below 8, such as 1 or 3, are passed over; only SetLayerName can name those.
  for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
    if (names[static_cast<size_t>(i)].empty()) {
      names[static_cast<size_t>(i)] = name;
      return i;
    }
  }
  Log::Error("No free layer is left for \"" + name + "\".");
  return -1;
}

}  // namespace wobu

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wobu {

// The named sorting layers, back to front. A renderer on a later layer is drawn over every
// renderer on an earlier one, whatever their orders in layer. "Default" always exists.
// The engine starts with: Background, Default, Foreground, Effect, UI.
class SortingLayer {
 public:
  static constexpr const char* kDefault = "Default";

  // Replaces the list (back to front); "Default" is added at the front when missing.
  static void SetLayers(std::vector<std::string> backToFront);
  static const std::vector<std::string>& layers();
  static bool Exists(const std::string& name);
  // The layer's place in the list; an unknown name counts as "Default" (logged once per name).
  static int GetLayerValueFromName(const std::string& name);
  // Rises whenever the list changes, so renderers know to look their value up again.
  static uint32_t generation();
};

}  // namespace wobu

#pragma once
#include <string>
#include <string_view>

namespace wobu {

// The names of the 32 object layers. Objects, physics filters and cameras use the numbers;
// code that only knows a layer by name ("OverDialog") asks here. The engine's own layers are
// named from the start; the game names the rest at start-up.
class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names (or, with "", unnames) a layer; out-of-range numbers are refused with an error line.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace wobu

#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace wobu {

// The 32 named layers objects live on, and a mask of them. Names are project-wide, the same for
// physics and drawing; "Default" is layer 0. Register the game's layers once at start-up.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  // The first layer `Register` hands out; the ones below are the engine's own.
  static constexpr int kFirstUserLayer = 8;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: masks are passed as plain ints too
  constexpr operator int() const { return value; }  // NOLINT
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && ((static_cast<uint32_t>(value) >> layer) & 1u) != 0;
  }

  // The layer's number, or -1 when no layer has that name.
  static int NameToLayer(const std::string& name);
  // The layer's name; empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; an unknown name is logged and adds nothing.
  static int GetMask(std::initializer_list<std::string> names);
  static int GetMask(const std::vector<std::string>& names);

  // Names a layer at a fixed number. Refused (logged) for a number outside 0..31, an empty name,
  // a name already used by another layer, or renaming "Default".
  static bool SetLayerName(int layer, const std::string& name);
  // The layer with this name, naming the first free user layer for it when there is none yet;
  // -1 (logged) when all 32 are taken or the name is empty.
  static int Register(const std::string& name);
};

}  // namespace wobu

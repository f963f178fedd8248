#pragma once
#include <cstdint>

namespace wobu {

// The kinds of flying things the spawner places; the values are stored in the spawn tables.
enum class WobuType : int32_t {
  Default = 1,
  Avatar = 2,
  Rocket = 3,
  Shield = 4,
  FailObject = 5,
  OverFailObject = 6,
  PetEgg = 7,
  DisappearGhost = 8,
  AppearGhost = 9,
  OverDisappearFailGhost = 10,
  OverAppearFailGhost = 11,
};

namespace WobuTypeExtensions {

constexpr bool IsValid(int32_t value) { return value >= 1 && value <= 11; }

// Fail kinds never join the tower: the girl cannot land on them.
constexpr bool IsStackable(WobuType t) {
  return t != WobuType::FailObject && t != WobuType::OverFailObject && t != WobuType::OverDisappearFailGhost &&
         t != WobuType::OverAppearFailGhost;
}

// Over-objects fly two levels above the next tower level.
constexpr bool IsOverObject(WobuType t) {
  return t == WobuType::OverFailObject || t == WobuType::OverDisappearFailGhost || t == WobuType::OverAppearFailGhost;
}

}  // namespace WobuTypeExtensions
}  // namespace wobu

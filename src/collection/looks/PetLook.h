#pragma once
#include <string>
#include <vector>

#include "collection/looks/AvatarLook.h"
#include "engine/math/Color.h"

namespace wobu {

// How one pet and its egg look (assets/Looks/Pets/<assetName>.json). Species "none" is the
// "no pet" row, which only has an icon.
struct PetLook {
  int id = 0;
  std::string assetName;
  std::string name;
  std::string species = "none";
  Color body = Color::white(), belly = Color::white(), eyes = Color::black();
  std::string earsKind = "none";
  Color ears = Color::white();
  std::string tailKind = "none";
  Color tail = Color::white();
  std::vector<AccessoryLook> accessories;
  Color eggBase = Color::white();
  std::string eggPattern = "plain";
  Color eggPatternColor = Color::white();
};

}  // namespace wobu

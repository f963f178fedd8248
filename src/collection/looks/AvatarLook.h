#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace wobu {

// One accessory of a look: where it sits, what it is, its colour.
struct AccessoryLook {
  std::string slot;
  std::string kind;
  Color color = Color::white();
};

// How one avatar looks (assets/Looks/Avatars/<assetName>.json).
struct AvatarLook {
  int id = 0;
  std::string assetName;
  std::string name;
  bool angel = false;
  Color skin = Color::white(), eyes = Color::black(), cheeks = Color::white();
  std::string hairStyle, bangs;
  Color hair = Color::black();
  std::string outfitStyle;
  Color outfit = Color::white(), accent = Color::white();
  std::string pattern = "plain";
  Color patternColor = Color::white();
  std::string bottomStyle = "none";
  Color bottom = Color::white();
  std::string shoesStyle;
  Color shoes = Color::white();
  std::vector<AccessoryLook> accessories;
};

}  // namespace wobu

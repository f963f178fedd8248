#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace wobu {

// One block skin of a stage.
struct BlockLook {
  std::string name;  // "Wobu_1" ...
  Color face = Color::white(), top = Color::white();
  std::string pattern = "plain";
  Color patternColor = Color::white();
};

// How one stage looks (assets/Looks/Backgrounds/<assetName>.json): backdrop layers, table, blocks.
struct StageLook {
  int id = 0;
  std::string assetName;
  std::string name;
  Color skyTop = Color::white(), skyBottom = Color::white();
  std::string celestialKind = "none";
  Color celestial = Color::white();
  std::string cloudsKind = "none";
  Color clouds = Color::white();
  std::string farKind;
  std::vector<Color> farColors;
  std::string nearKind;
  std::vector<Color> nearColors;
  std::string tableStyle;
  Color tableTop = Color::white(), tableSide = Color::white(), tableLegs = Color::white();
  std::vector<BlockLook> blocks;
};

}  // namespace wobu

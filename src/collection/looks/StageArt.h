#pragma once
#include <memory>

#include "collection/looks/ArtPalette.h"
#include "collection/looks/StageLook.h"

namespace wobu {

class GameObject;
class Sprite;

// A stage's backdrop and table, built under a root the caller hands in.
//
// Backdrop (sorting layer "Background"; origin = the middle of the view at rest; it covers
// x -18..18 and y -16..39 units, and the clear colour, equal to the sky's top, goes on above):
//   <root>
//     Sky          the gradient from the sky's bottom to its top (order 0)
//     Celestial    sun, moon, planet or light rays (order 1)
//     Clouds       Tile_<col>_<row>: the repeating sky layer (order 2)
//     Far          Tile_<n>: silhouettes standing on y = -4.6 (order 3)
//     Near         Tile_<n>: details on the ground line, y = -5.6 (order 5)
//     Ground       the ground's colour below the near layer (order 4)
// Table (sorting layer "Default"; origin = the middle of the table's top face):
//   <root>
//     TableArt     the table, order -2
//     DefaultWobuPivot   where the table's block stands
//       Wobu       the stage's first block without its board, order -1; its collider object
//                  is named "GroundCollider" (the girl's ground landing looks for "Ground")
class StageArt {
 public:
  static constexpr const char* kSortingLayer = "Background";

  static void BuildBackdrop(GameObject& root, const StageLook& look);
  static void BuildTable(GameObject& root, const StageLook& look);
  // The backdrop's colours under the art's token names.
  static ArtPalette Palette(const StageLook& look);
  // A vertical gradient sprite, `bottom` to `top`, one unit wide and 64 tall (pivot at the
  // bottom middle); cached per pair of colours.
  static std::shared_ptr<Sprite> Gradient(Color bottom, Color top);
};

}  // namespace wobu

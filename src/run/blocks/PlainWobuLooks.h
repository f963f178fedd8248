#pragma once
#include <string>

#include "engine/math/Color.h"
#include "data/tables/WobuType.h"

namespace wobu {

class GameObject;

// Plain-shape visuals for the block templates: flat boxes with a lighter top band, an emblem for
// the special blocks, pale ghosts and dark obstacles. They stand in until the drawn looks are
// wired in; every part is a ShapeRenderer under the root, so the ghost fades reach them.
class PlainWobuLooks {
 public:
  // A block of a stage: its front and its lighter top band.
  static void Block(GameObject& root, Color face, Color top);
  // The block of a special kind (Avatar, Rocket, Shield, PetEgg): a neutral box with an emblem.
  static void Special(GameObject& root, WobuType kind);
  // A pale translucent box; the face goes on the child "Face" the template adds.
  static void Ghost(GameObject& root);
  // A dark spiked obstacle; `pale` for the fail ghosts.
  static void Obstacle(GameObject& root, bool pale);
  // The landing board's plank, on the board object.
  static void Board(GameObject& board);
};

}  // namespace wobu

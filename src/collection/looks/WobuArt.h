#pragma once
#include <cstddef>
#include <memory>

#include "collection/looks/StageLook.h"

namespace wobu {

class GameObject;
class Sprite;

enum class SpecialWobu : int32_t { Avatar = 2, Rocket = 3, Shield = 4, PetEgg = 7 };
enum class FailArt : int32_t { Spikes = 0, Bird = 1, Thundercloud = 2 };

// The visuals of blocks, ghosts and fail objects, built under a root the caller hands in.
//
// A block (stage skins, special blocks, ghosts), origin at the bottom centre, 2.6 x 2 units:
//   <root>        SortingGroup, Animator (Animations/Wobu/Wobu.json)
//     Visual      the node the clips squash (about the bottom centre)
//       Body      the block (order 0); ghosts: the pale body
//       Face      ghosts only: the face (order 1), swapped for the stop face on landing
//       Emblem    special blocks: rocket (with Flame), shield, bow, egg nest (order 2)
//       Gleam     white overlay, clear until "Bonus" or a Just landing (order 5)
//       Sparkle   a star that flashes with the gleam (order 6, inactive at rest)
//     Board       the landing board: Animator (Animations/Wobu/Board.json), Plank (order 8)
//     Collider    empty, at (0, 1): the gameplay code puts the 2.6 x 2 box here
// A fail object, centred on its origin, facing left (its clips face it right with IsMoveRight):
//   <root>        SortingGroup, Animator (Animations/Fail/<Spikes|Bird|Thundercloud>.json)
//     Visual      Body (+ WingUp/WingDown, Bolt)
//     Collider    empty at the origin: a circle of radius 0.6 (spikes 0.8)
class WobuArt {
 public:
  static constexpr const char* kControllerPath = "Animations/Wobu/Wobu.json";
  static constexpr const char* kBoardControllerPath = "Animations/Wobu/Board.json";

  // Block `index` (0-based) of a stage's skins; without a board for the table's block.
  static void BuildStageBlock(GameObject& root, const StageLook& stage, size_t index, bool withBoard = true);
  static void BuildSpecial(GameObject& root, SpecialWobu kind);
  static void BuildGhost(GameObject& root);
  // Fail objects; `ghostly` ones start pale (the over fail ghosts fade them in or out).
  static void BuildFailObject(GameObject& root, FailArt kind);

  static std::shared_ptr<Sprite> GhostFaceSprite();
  static std::shared_ptr<Sprite> GhostStopFaceSprite();
};

}  // namespace wobu

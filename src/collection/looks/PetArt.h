#pragma once
#include <string>

#include "collection/looks/ArtPalette.h"
#include "collection/looks/PetLook.h"

namespace wobu {

class GameObject;

// A pet (about 0.7 units tall, origin between its feet) and its egg, built under a root the
// caller hands in.
//
// Pet:
//   <root>         SortingGroup, Animator (Animations/Pet/Pet.json: triggers "Begin", "Fall";
//                  bools "IsJumping", "IsFever"; the fall clip raises "OnBeginFall")
//     Visual       the node the clips hop and squash
//       Tail, Back*, Body, Neck*, Item*
//       Head       Ears, HeadArt, Eyes/{Open,Closed}, HeadAccessory*
//     OnceEffect   inactive: sparkles shown when the pet's skill fires (`onceEffect`)
//     RocketEffect inactive: a jet flame under the pet during a rocket (`rocketEffect`)
// Egg (origin at the bottom of the egg, 0.6 x 0.76 units):
//   <root>         SortingGroup, Animator (Animations/Pet/Egg.json: trigger "Openable")
//     Visual       Egg (the shell with its print), Shine (a gleam while it can be opened)
class PetArt {
 public:
  static void BuildPet(GameObject& root, const PetLook& look);
  static void BuildEgg(GameObject& root, const PetLook& look);
  static ArtPalette Palette(const PetLook& look);
  // The pet at rest as one SVG body in its frame (SVG pixels, origin between its feet), for icons;
  // the "no pet" row gives its empty paw.
  static std::string StandingSvg(const PetLook& look);
};

}  // namespace wobu

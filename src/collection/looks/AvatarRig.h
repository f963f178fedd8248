#pragma once
#include <string>

#include "collection/looks/ArtPalette.h"
#include "collection/looks/AvatarLook.h"

namespace wobu {

class GameObject;

// The girl's animated rig for one avatar look, built under a root the caller hands in:
//
//   <root>            SortingGroup, Animator (Animations/Girl/Girl.json)
//     Rig             squash and stretch about the feet
//       LegL, LegR    Leg (sprite), Shoe (sprite)
//       Body          at the hips: Outfit, Bottom, Neck*, Back/*, Wings/WingL|WingR, Tail/*
//         Head        at the neck: HairBack, Face, Eyes/{Open,Closed,Happy,Hurt,Wide},
//                     Mouth/{Smile,Open,Grin,Wavy}, HairFront, HeadAccessory*, FaceAccessory*
//         ArmL, ArmR  at the shoulders; ArmR/Item holds the hand item
//       PetPivot      where a pet rides during a rocket (on her head)
//
// Every node exists for every avatar (empty when the look has no such part), so one controller
// drives them all. Sorting orders inside the group: wings -30, back -26, tail -24, hair back -20,
// legs -16, shoes -14, bottom -10, outfit -8, neck -4, face 0, eyes and mouth 2, hair front 4,
// head accessories 6, face accessories 8, item 10, arms 12.
class AvatarRig {
 public:
  static constexpr const char* kControllerPath = "Animations/Girl/Girl.json";

  static void Build(GameObject& root, const AvatarLook& look);
  // The look's colours under the art's token names (skin, hair, outfit, accent, ...).
  static ArtPalette Palette(const AvatarLook& look);
  // Whether a head accessory replaces the hair's back (hoods and closed helmets).
  static bool HidesHair(const std::string& headKind);
};

}  // namespace wobu

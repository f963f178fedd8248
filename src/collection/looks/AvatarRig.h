#pragma once
#include <string>
#include <vector>

#include "collection/looks/ArtPalette.h"
#include "collection/looks/AvatarLook.h"
#include "engine/math/Vector2.h"

namespace wobu {

class GameObject;

// The girl's animated rig for one avatar look, built under a root the caller hands in:
//
//   <root>            SortingGroup, Animator (Animations/Girl/Girl.json)
//     Rig             squash and stretch about the feet
//       Spin          her middle (0, 0.8): flips and knocks turn about it
//         LegL, LegR  Leg (sprite), Shoe (sprite)
//         Body        at the hips: Outfit, Bottom, Neck*, Back/*, Wings/{WingL,WingR}, Tail/*
//           Head      at the neck: HairBack, Face, Eyes/{Open,Closed,Happy,Hurt,Wide},
//                     Mouth/{Smile,Open,Grin,Wavy}, HairFront, HeadAccessory*, FaceAccessory*
//           ArmL, ArmR at the shoulders; ArmR/Item holds the hand item
//         PetPivot    where a pet rides during a rocket (on her head, 1.72 units up)
//
// Every node exists for every avatar (empty when the look has no such part), so one controller
// drives them all. Sorting orders inside the group: wings -30, back -26, tail -24, hair back -20,
// legs -16, shoes -14, bottom -10, outfit -8, neck -4, face 0, eyes and mouth 2, hair front 4,
// head accessories 6, face accessories 8, arms 12; the item -2 (under the face, so a raised item passes behind her head).
class AvatarRig {
 public:
  static constexpr const char* kControllerPath = "Animations/Girl/Girl.json";

  static void Build(GameObject& root, const AvatarLook& look);
  // Every piece of her standing at rest as one SVG body in the rig's frame (SVG pixels, origin
  // between her feet), for icons.
  static std::string StandingSvg(const AvatarLook& look);
  // The look's colours under the art's token names (skin, hair, outfit, accent, ...).
  static ArtPalette Palette(const AvatarLook& look);
  // Whether a head accessory replaces the hair's back (hoods and closed helmets).
  static bool HidesHair(const std::string& headKind);

 private:
  struct NodePlan {
    std::string path;
    Vector2 joint, parentJoint;
  };
  struct Piece {
    std::string node, name, art;
    ArtPalette palette;
    int order = 0;
    Vector2 joint;
    std::string print;
    bool active = true;
  };
  struct Plan {
    std::vector<NodePlan> nodes;
    std::vector<Piece> pieces;
  };
  // The nodes and pieces of a look's rig, in the order they are made.
  static Plan MakePlan(const AvatarLook& look);
};

}  // namespace wobu

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/tables/WobuType.h"
#include "engine/object/Template.h"

namespace wobu {

struct AvatarData;
class FlyingObject;
class GameObject;

// The block templates by resource path: the stage's blocks "Wobus/<assetName>/Wobu_<n>" (one per
// block skin of the stage's look file) and the special kinds shared by every stage under
// "Wobus/Special/". The drawn look comes from WobuArt; each copy is a gameplay root around it:
//
//   <root>       the kind's component, Rigidbody2D (dynamic, gravity scale 0, sliding on x only),
//                Animator (the block vocabulary), SortingGroup. A block's origin is its bottom
//                centre, so tower level n spans y = 2n .. 2n + 2.
//     Visual     the drawn parts (ghosts: Visual/Face, the face that turns to the stop face)
//     Collider   blocks: BoxCollider2D 2.6 x 2 on the child at (0, 1), layer "Wobu";
//                obstacles: CircleCollider2D (0.6, spikes 0.8), layer "FailObject"
//     Board      the landing board with its own Animator (blocks and ghosts)
//
// Obstacles are drawn about their centre; their Visual and Collider are raised half a level so an
// obstacle flies in the middle of its level, as a block fills it.
class WobuTemplates {
 public:
  static inline const std::string Folder = "Wobus/";
  static inline const std::string AdRewardWobuPath = "Wobus/Special/AdRewardWobu";
  static inline const std::string RocketWobuPath = "Wobus/Special/RocketWobu";
  static inline const std::string ShieldWobuPath = "Wobus/Special/ShieldWobu";
  static inline const std::string PetEggWobuPath = "Wobus/Special/PetEggWobu";
  static inline const std::string FailObjectPath = "Wobus/Special/FailObject";
  static inline const std::string AppearGhostPath = "Wobus/Special/AppearGhost";
  static inline const std::string DisappearGhostPath = "Wobus/Special/DisappearGhost";
  static inline const std::string OverAppearFailGhostPath = "Wobus/Special/OverAppearFailGhost";
  static inline const std::string OverDisappearFailGhostPath = "Wobus/Special/OverDisappearFailGhost";

  // Physics layers of the colliders: obstacles pass through blocks (WobuManager sets the matrix).
  static inline const std::string BlockLayerName = "Wobu";
  static inline const std::string FailObjectLayerName = "FailObject";
  static inline const std::string FaceName = "Face";

  static constexpr float Width = 2.6f;
  static constexpr float Height = 2.0f;
  static constexpr float FailObjectRadius = 0.6f;
  static constexpr float SpikesRadius = 0.8f;

  // "Wobus/<assetName>/Wobu_<n>".
  static std::string StagePath(const std::string& assetName, int n);
  // The stage's block templates: Wobu_1, Wobu_2, ... up to the first that does not exist (the
  // list may be empty).
  static std::vector<Template> GetWobuTemplates(const std::string& assetName, const TemplateRegistry& registry);
  static std::vector<Template> GetWobuTemplates(const AvatarData& row);

  // The gameplay root of the kind's class on `root`, around the visual built by `visual` (called
  // first; it may bring the animator, the sorting group and the Collider and Board children,
  // which are kept). Returns the component.
  using Visual = std::function<void(GameObject& root)>;
  static FlyingObject* BuildRoot(GameObject& root, WobuType kind, const Visual& visual);

  // Tests read the animation triggers the game code sets; the code-built controllers never use
  // them up. Set, every animator gets those even where the art has its own.
  static inline bool codeControllersOnly = false;

  // The special kinds' resource paths by kind; empty for Default (a stage block).
  static std::string PathOf(WobuType kind);
};

// Registers every block template (the stage blocks through a "Wobus/" prefix that reads the
// stage looks, and the special kinds). Called once at start-up.
void RegisterWobuTemplates(TemplateRegistry& registry);

}  // namespace wobu

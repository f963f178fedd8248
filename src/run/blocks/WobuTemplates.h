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
// "Wobus/Special/". Each copy is a gameplay root:
//
//   <root>     the kind's component, Rigidbody2D (dynamic, gravity scale 0, sliding on x only),
//              Animator (the block vocabulary), SortingGroup
//     Collider BoxCollider2D 2.6 x 2, layer "Wobu" ("FailObject" for obstacles)
//     Board    the landing board with its own Animator (blocks and ghosts only)
//     Face     SpriteRenderer of a ghost's face (ghosts only)
//     ...      the visual parts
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

  // "Wobus/<assetName>/Wobu_<n>".
  static std::string StagePath(const std::string& assetName, int n);
  // The stage's block templates: Wobu_1, Wobu_2, ... up to the first that does not exist (the
  // list may be empty).
  static std::vector<Template> GetWobuTemplates(const std::string& assetName, const TemplateRegistry& registry);
  static std::vector<Template> GetWobuTemplates(const AvatarData& row);

  // The gameplay root of the kind's class on `root`, with the visual built by `visual` (called
  // on the root before the gameplay children are placed). Returns the component.
  using Visual = std::function<void(GameObject& root)>;
  static FlyingObject* BuildRoot(GameObject& root, WobuType kind, const Visual& visual);

  // The special kinds' resource paths by kind; empty for Default (a stage block).
  static std::string PathOf(WobuType kind);
};

// Registers every block template (the stage blocks through a "Wobus/" prefix that reads the
// stage looks, and the special kinds). Called once at start-up.
void RegisterWobuTemplates(TemplateRegistry& registry);

}  // namespace wobu

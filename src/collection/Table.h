#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"

namespace wobu {

class Transform;
class Wobu;

// The stage's table at the foot of the tower, with the block that stands on it. The girl knows
// the table's block by a name that contains "Ground".
class Table : public Behaviour {
 public:
  static inline const std::string DefaultWobuName = "GroundWobu";
  static inline const std::string DefaultWobuColliderName = "GroundCollider";

  Ref<Transform> defaultWobuPivot;

  // Places a copy of the block on the table, behind the girl, without its landing board.
  Wobu* ReplaceDefaultWobu(const Template& wobuTemplate);
};

}  // namespace wobu

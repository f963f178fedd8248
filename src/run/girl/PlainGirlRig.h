#pragma once
#include <memory>
#include <string>

#include "engine/object/Template.h"

namespace wobu {

class AnimatorController;

// The girl and the pet drawn from plain shapes, used when a row's rig or pet is missing, with
// controllers that speak the full vocabulary (the hit clip raises OnEvent1 at its decision
// moment), so a run never waits on art that is not there.
class PlainGirlRig {
 public:
  // The sorting layer the girl and her pet are drawn on, above the blocks.
  static inline const std::string SortingLayerName = "Girl";

  static Template GetTemplate();
  static Template GetPetTemplate();
  static std::shared_ptr<AnimatorController> GirlController();
  static std::shared_ptr<AnimatorController> PetController();
  // Seconds into the hit clip at which the miss is decided.
  static constexpr float kHitDecisionTime = 0.6f;
};

}  // namespace wobu

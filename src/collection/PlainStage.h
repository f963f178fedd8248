#pragma once
#include "engine/object/Template.h"

namespace wobu {

struct AvatarData;

// A stage drawn from a few plain vector shapes, used when a row's backdrop or table is missing:
// hills and clouds over the camera's clear colour, and a wooden table whose block pivot is the
// middle of its top face (a block stands on its bottom centre).
class PlainStage {
 public:
  // Height of the table's top face above the table object's origin.
  static constexpr float kTableTop = 0.0f;
  static Template Backdrop(const AvatarData& row);
  static Template Table(const AvatarData& row);
};

}  // namespace wobu

#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace wobu {

class GaugeX;
class RectTransform;
class Transform;

// The progress bar of the mode screens and dialogs (the mission select's reward, a mission
// clear, the gravity game-over panel's reward): a rounded track with a bar inside it that
// fills from the left.
struct ModeGauge {
  RectTransform* track = nullptr;
  GaugeX* gauge = nullptr;

  // The track `size` big, its centre at `position` from `anchor` of the parent; the bar `inset`
  // inside it, empty.
  static ModeGauge Build(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                         Color trackColor, Color fillColor, float inset = 4.0f);
};

}  // namespace wobu

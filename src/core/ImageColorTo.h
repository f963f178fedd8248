#pragma once
#include "core/SomethingTo.h"
#include "engine/math/Color.h"

namespace wobu {

class Image;

// Tweens the colour of the Image on its object, always linearly.
class ImageColorTo : public SomethingTo {
 public:
  // Sets the colour at once (a running tween stops).
  void ChangeColor(Color color);
  // From the current colour.
  void ChangeColor(Color target, float interval, Action endCallback = ActionExtensions::EmptyAction());
  // From `start` (set at once) to `target`.
  void ChangeColor(Color start, Color target, float interval, Action endCallback = ActionExtensions::EmptyAction());

 private:
  Image* image() const;
};

}  // namespace wobu

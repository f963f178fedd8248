#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"

namespace wobu {

class Camera;
class Canvas;

// Keeps a marker that scrolls down with the tower (the next score line and its flag) out of the
// run's top bar: while its top would be up among the score and the coins, it is not drawn, so
// it comes out from under the bar instead of crossing the numbers. It sits on a holder object
// whose only child is the marker (which moves on its own) and switches the marker's drawing.
class TopBarClearance : public Behaviour {
 public:
  Ref<Camera> camera;
  Ref<Canvas> canvas;
  // How far down from the top of the screen the bar reaches, in reference units.
  float barHeight = 0.0f;
  // How far above its origin the marker reaches (its flag), in world units.
  float markerTop = 1.0f;

  // A template making `marker` inside such a holder.
  static Template Wrap(Template marker, Camera* camera, Canvas* canvas, float barHeight, float markerTop);

  void LateUpdate() override;
  bool hidden() const { return hidden_; }

 private:
  bool hidden_ = false;
};

}  // namespace wobu

#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class CanvasScaler;

// Keeps a canvas laid out for the reference width on screens taller than 16 : 9: there its
// scaler matches the width (the layout keeps its width and gains height, so nothing is cut at the
// sides); elsewhere the scaler keeps its authored match. It follows the screen as it changes (a
// resized window). `canvasScaler` is the one on its object when left empty.
class CanvasFitter : public Behaviour {
 public:
  Ref<CanvasScaler> canvasScaler;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit();
  float authoredMatch_ = 0.0f;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace wobu

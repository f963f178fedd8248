#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace wobu {

// Sizes a dialog's own camera with the screen's shape: the dialog's canvas follows the screen's
// width, so the world it shows (a rig, a pet, a stage's icon) must too, or a tall phone would
// draw the prize larger than its place on the panel.
class GetAvatarDialogCamera : public Behaviour {
 public:
  static constexpr float kReferenceAspect = 1.7786666f;

  float size = 6.67f;
  Ref<Camera> targetCamera;
  float sizeMagnification = 1.0f;

  void Awake() override;
  void LateUpdate() override;
  // (height / width) / the reference's; 1 for an empty screen.
  static float MagnificationFor(float width, float height);
};

}  // namespace wobu

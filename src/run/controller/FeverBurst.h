#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class CameraShake;
class Image;
class Transform;

// The moment fever starts: a warm full-screen flash that fades fast and a small shake of the
// camera. It sits among the girl's fever looks, so it plays each time they switch on.
class FeverBurst : public Behaviour {
 public:
  static constexpr float kFlashSeconds = 0.45f;
  static constexpr float kFlashAlpha = 0.7f;
  static constexpr float kShakeAmplitude = 0.16f;
  static constexpr float kShakeSeconds = 0.35f;

  // Builds the flash under the run's canvas, switched off.
  static FeverBurst* Build(Transform* ui, CameraShake* shake);

  Ref<Image> flash;
  Ref<CameraShake> shake;

  void OnEnable() override;
  void Update() override;
  // How much of the screen the flash still covers (0..kFlashAlpha).
  float FlashAlpha() const;

 private:
  bool built_ = false;
  double since_ = -1.0;
};

}  // namespace wobu

#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace wobu {

// Sizes the gacha's camera: on a screen narrower than the reference the view grows with the
// screen's height, so the shop keeps its width.
class GachaCameraPivot : public Behaviour {
 public:
  static constexpr float kReferenceAspect = 1.7786666f;

  float size = 6.67f;
  Ref<Camera> targetCamera;
  float sizeMagnification = 1.0f;

  void Awake() override;
  void LateUpdate() override;
  // Height / width above the reference's.
  static bool IsNarrow(float width, float height);
};

}  // namespace wobu

#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Image;
class RectTransform;

// The look of one tap: a gold ring (pale inside) that widens and fades and a few sparks flying out, for
// `lifetime` seconds of real time (taps on dialogs that stop the game still show it), after which
// the effect removes itself.
class TouchEffect : public Behaviour {
 public:
  static constexpr const char* TemplateName = "TouchEffect";

  float lifetime = 0.45f;
  Ref<RectTransform> ring;
  Ref<Image> ringImage;
  Ref<Image> innerImage;
  std::vector<Ref<RectTransform>> sparks;
  std::vector<Ref<Image>> sparkImages;

  void Start() override;
  // Shows the effect `t` (0..1) of the way through.
  void Pose(float t);

  // Builds the effect on `root` (what the touch effect manager copies at each tap).
  static void Build(GameObject& root);

 private:
  SequenceHandle playSequence_;
};

}  // namespace wobu

#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace wobu {

class Graphic;
class Renderer;

// Gives authored materials their shader again by name (materials that came from a resource pack
// may arrive without one): when it wakes, for each target it finds the shader and sets it on the
// listed renderers' shared materials and graphics' materials (a renderer or graphic without a
// material gets one), then removes itself. A name the engine does not know is logged as
// "<name> not exists shader." and skipped.
class ShaderResetter : public Behaviour {
 public:
  struct ResetTarget {
    std::string shaderName;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Graphic>> graphics;
  };

  std::vector<ResetTarget> resetTargets;
  bool reseted = false;

  void Awake() override;
  void Reset();
};

}  // namespace wobu

#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Slider;

// Gives the slider on its object a sound on every change of its value.
class SliderEventReceiver : public Behaviour {
 public:
  std::string onClickPlaySEFilename;  // under "Sounds/SE/"

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnValueChanged(float value);

 private:
  void Bind();

  Ref<Slider> slider_;
  UIEvent<float>::Token token_ = 0;
};

}  // namespace wobu

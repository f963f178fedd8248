#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "services/device/VibrationType.h"

namespace wobu {

class Toggle;

// Gives the toggle on its object a sound and a vibration when it turns on (not when it turns off).
class ToggleEventReceiver : public Behaviour {
 public:
  std::string onClickPlaySEFilename;  // under "Sounds/SE/"
  VibrationType vibrationType = VibrationType::None;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnValueChanged(bool isOn);

 private:
  void Bind();

  Ref<Toggle> toggle_;
  UIEvent<bool>::Token token_ = 0;
};

}  // namespace wobu

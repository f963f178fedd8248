#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"
#include "services/device/VibrationType.h"

namespace wobu {

class Button;

// Gives the button on its object a click sound: a random effect, a random voice and a fixed
// effect (each when set, in that order), then a vibration when the player allows it.
class ButtonEventReceiver : public Behaviour {
 public:
  std::string onClickPlaySEFilename;                 // under "Sounds/SE/"
  std::vector<std::string> randomPlaySEFilenames;     // under "Sounds/SE/"
  std::vector<std::string> randomPlayVoiceFilenames;  // under "Sounds/VOICE/"
  VibrationType vibrationType = VibrationType::None;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // What a click does; the button calls it.
  void OnClick();

 private:
  void Bind();

  Ref<Button> button_;
  UIEvent<>::Token token_ = 0;
};

}  // namespace wobu

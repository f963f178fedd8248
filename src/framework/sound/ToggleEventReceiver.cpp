/*
 * Binds to the toggle beside this component and answers a switch to on with the chosen effect and
 * vibration. Awake and Start both try to bind, and a toggle already found ends the second attempt,
 * so only one listener is added.
 */
#include "framework/sound/ToggleEventReceiver.h"

#include "engine/ui/Toggle.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"

namespace wobu {

void ToggleEventReceiver::Awake() { Bind(); }

void ToggleEventReceiver::Start() { Bind(); }

void ToggleEventReceiver::Bind() {
  if (toggle_) return;
  toggle_ = GetComponent<Toggle>();
  if (!toggle_) return;
  token_ = toggle_->onValueChanged.AddListener([self = Ref<ToggleEventReceiver>(this)](bool isOn) {
    if (self) self->OnValueChanged(isOn);
  });
}

void ToggleEventReceiver::OnDestroy() {
  if (toggle_) toggle_->onValueChanged.RemoveListener(token_);
}

void ToggleEventReceiver::OnValueChanged(bool isOn) {
  if (!isOn) return;
  // Sound and vibration are independent: an empty filename or a missing sound manager does not
  // hold back the vibration.
  if (!onClickPlaySEFilename.empty()) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEFolder + onClickPlaySEFilename);
  }
  if (vibrationType != VibrationType::None) VibrationSetting::Play(vibrationType);
}

}  // namespace wobu

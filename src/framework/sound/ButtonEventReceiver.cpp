/*
 * Listens to the button on the same object and turns a click into effects, a voice and a
 * vibration. Bind runs from Awake and again from Start, and keeps the button and the listener's
 * token, which OnDestroy needs to take the listener off.
 */
#include "framework/sound/ButtonEventReceiver.h"

#include "core/ListExtensions.h"
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"

namespace wobu {

void ButtonEventReceiver::Awake() { Bind(); }

// A button added after this receiver is found here.
void ButtonEventReceiver::Start() { Bind(); }

void ButtonEventReceiver::Bind() {
  // Without this check the second Bind would add another listener, and a click would play
  // everything twice.
  if (button_) return;
  button_ = GetComponent<Button>();
  if (!button_) return;
  token_ = button_->onClick.AddListener([self = Ref<ButtonEventReceiver>(this)] {
    if (self) self->OnClick();
  });
}

void ButtonEventReceiver::OnDestroy() {
  if (button_) button_->onClick.RemoveListener(token_);
}

void ButtonEventReceiver::OnClick() {
  // The sound manager is fetched only when there is something to play.
  if (!randomPlaySEFilenames.empty() || !randomPlayVoiceFilenames.empty() || !onClickPlaySEFilename.empty()) {
    if (SoundManager* sound = SoundManager::Instance()) {
      if (!randomPlaySEFilenames.empty())
        sound->PlaySE(SoundManager::SEFolder + ListExtensions::RandomChoose(randomPlaySEFilenames));
      if (!randomPlayVoiceFilenames.empty())
        sound->PlayVoice(SoundManager::VoicePathPrefix + ListExtensions::RandomChoose(randomPlayVoiceFilenames));
      if (!onClickPlaySEFilename.empty()) sound->PlaySE(SoundManager::SEFolder + onClickPlaySEFilename);
    }
  }
  if (vibrationType != VibrationType::None) VibrationSetting::Play(vibrationType);
}

}  // namespace wobu

/*
 * Binds to the slider beside this component and plays the chosen effect each time it reports a new
 * value. Awake and Start both try to bind; once one finds the slider, later calls return early, so
 * only one listener is registered.
 */
#include "framework/sound/SliderEventReceiver.h"

#include "engine/ui/Slider.h"
#include "framework/sound/SoundManager.h"

namespace wobu {

void SliderEventReceiver::Awake() { Bind(); }

void SliderEventReceiver::Start() { Bind(); }

void SliderEventReceiver::Bind() {
  if (slider_) return;
  slider_ = GetComponent<Slider>();
  if (!slider_) return;
  // The Ref is tested first, so an event arriving after this component is gone does nothing.
  token_ = slider_->onValueChanged.AddListener([self = Ref<SliderEventReceiver>(this)](float value) {
    if (self) self->OnValueChanged(value);
  });
}

void SliderEventReceiver::OnDestroy() {
  if (slider_) slider_->onValueChanged.RemoveListener(token_);
}

void SliderEventReceiver::OnValueChanged(float) {
  if (onClickPlaySEFilename.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEFolder + onClickPlaySEFilename);
}

}  // namespace wobu

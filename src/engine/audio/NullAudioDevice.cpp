/*
 * Plays nothing and only keeps a gain for each voice number; a voice counts as sounding from Start
 * until Stop, because nothing here ends it by itself.
 */
#include "engine/audio/NullAudioDevice.h"

namespace wobu {

bool NullAudioDevice::AddClip(const AudioClip&, const std::vector<uint8_t>&, std::string&) { return true; }

int NullAudioDevice::Start(const AudioClip&, double, bool, float, float gain) {
  const int voice = next_++;
  if (next_ < 0) next_ = 0;
  gains_[voice] = gain;
  return voice;
}

void NullAudioDevice::Stop(int voice) { gains_.erase(voice); }
void NullAudioDevice::Pause(int) {}
void NullAudioDevice::Resume(int) {}

// Unknown voices are ignored, so a late call does not bring a stopped one back.
void NullAudioDevice::SetGain(int voice, float gain) {
  if (auto it = gains_.find(voice); it != gains_.end()) it->second = gain;
}

float NullAudioDevice::Gain(int voice) const {
  auto it = gains_.find(voice);
  return it == gains_.end() ? 0.0f : it->second;
}

bool NullAudioDevice::IsSounding(int voice) const { return gains_.count(voice) > 0; }

}  // namespace wobu

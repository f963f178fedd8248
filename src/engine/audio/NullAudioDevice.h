#pragma once
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace wobu {

// The device of headless runs, tests and machines without a sound card: nothing is heard,
// and every voice "plays" on the module's timeline exactly as it would on a real device.
class NullAudioDevice final : public AudioDevice {
 public:
  bool isNull() const override { return true; }
  std::string description() const override { return "null"; }
  bool AddClip(const AudioClip& clip, const std::vector<uint8_t>& bytes, std::string& error) override;
  int Start(const AudioClip& clip, double startSeconds, bool loop, float pitch, float gain) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetGain(int voice, float gain) override;
  float Gain(int voice) const override;
  bool IsSounding(int voice) const override;

 private:
  int next_ = 0;
  std::unordered_map<int, float> gains_;
};

}  // namespace wobu

#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace wobu {

// SDL_mixer's channels. Clips are decoded once into the mixer's format (44.1 kHz, 16-bit,
// stereo; our own sounds are written at that rate, so loading them is a copy). SDL_mixer has
// no pitch, so a pitched voice plays a resampled copy of the clip, made on first use and kept
// per pitch (in steps of 0.01). Starting mid-clip plays a view into the samples; a loop
// started mid-clip plays a rotated copy so it still loops seamlessly.
//
// Nothing here waits: no callbacks run on the audio thread, and the mixer lock is only held
// by SDL_mixer for the few microseconds a start, halt or pause takes.
class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the default sound device, or `driver` when given ("dummy" in tests). Nothing, with
  // the reason, when there is no device: the module then plays on the null device.
  static std::unique_ptr<MixerAudioDevice> Open(const std::string& driver, std::string& error);
  ~MixerAudioDevice() override;

  bool isNull() const override { return false; }
  std::string description() const override;
  bool AddClip(const AudioClip& clip, const std::vector<uint8_t>& bytes, std::string& error) override;
  int Start(const AudioClip& clip, double startSeconds, bool loop, float pitch, float gain) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetGain(int voice, float gain) override;
  float Gain(int voice) const override;
  bool IsSounding(int voice) const override;

 private:
  struct Pitched {
    std::vector<uint8_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  struct ClipData {
    Mix_Chunk* base = nullptr;
    std::map<int, Pitched> pitched;  // by pitch × 100
  };
  struct Channel {
    bool busy = false;
    Mix_Chunk* view = nullptr;  // a start mid-clip: a chunk over samples owned elsewhere
    std::vector<uint8_t> rotated;
  };

  MixerAudioDevice() = default;
  Mix_Chunk* ChunkFor(ClipData& data, int pitchKey);
  int FreeChannel();
  void Release(int channel);

  std::string driver_;
  int frequency_ = 0;
  int outputChannels_ = 0;
  int frameBytes_ = 0;
  bool canResample_ = false;
  std::unordered_map<uint32_t, ClipData> clips_;
  std::vector<Channel> channels_;
};

}  // namespace wobu

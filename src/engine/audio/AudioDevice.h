#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wobu {

class AudioClip;

// What the audio module plays through: SDL_mixer's channels, or the null device of headless
// runs and tests. The module keeps every voice's timeline itself (position, pause, loop,
// pitch); a device only makes the sound and says whether a voice still sounds. Every call
// returns at once: nothing here waits on the audio thread.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual bool isNull() const = 0;
  // For the log: the driver and format, or "null".
  virtual std::string description() const = 0;

  // Takes a clip's file for playback; false with a reason when the device cannot decode it.
  virtual bool AddClip(const AudioClip& clip, const std::vector<uint8_t>& bytes, std::string& error) = 0;

  // Starts a clip at `startSeconds` of clip time, with `pitch` and `gain` (0..1). The voice
  // handle, or -1 when it cannot sound now (no free channel): the module then keeps the voice
  // on its timeline and asks again later.
  virtual int Start(const AudioClip& clip, double startSeconds, bool loop, float pitch, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  // The gain the voice plays at, as the device holds it.
  virtual float Gain(int voice) const = 0;
  // Whether the voice is still sounding (or paused mid-way). The null device always says yes
  // and lets the module's timeline decide when a clip has ended.
  virtual bool IsSounding(int voice) const = 0;
};

}  // namespace wobu

#pragma once
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <map>
#include <unordered_map>

#include "engine/EngineModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioGroup.h"
#include "engine/object/Ref.h"

namespace wobu {

class AudioSource;

enum class AudioDeviceKind {
  // The machine's sound device; without one (a server, CI), the null device and one info line.
  Auto,
  // Silent: headless runs and tests. Clips still play for their length on the engine's clock.
  Null,
};

struct AudioModuleOptions {
  AudioDeviceKind device = AudioDeviceKind::Auto;
  // An SDL audio driver to use instead of the default ("dummy" plays into nothing in real time).
  std::string driver;
  // Open the machine's device on a thread of its own once the first frame is out, so that
  // frame waits neither for the driver's probing nor for the libraries it loads: until it is
  // open, sounds keep their time silently on the null device, then go on from where they are.
  bool openInBackground = false;
};

// The engine's audio: owns the sound device, the clip cache, the three output groups and
// every playing voice. Each frame, before input, it moves the voices along the engine's real
// time (a clip plays for its length / pitch, pausing freezes it) and retires those that ended;
// on a real device, whether a voice still sounds is read from its mixer channel. Audio keeps
// its own clock: the game's time scale does not slow sounds. While the app is in the
// background every voice is held, and goes on when it returns.
class AudioModule final : public EngineModule {
 public:
  explicit AudioModule(AudioModuleOptions options = {});
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  // The running engine's audio module, or nothing.
  static AudioModule* Current();

  bool isNullDevice() const { return device_->isNull(); }
  std::string deviceDescription() const { return device_->description(); }

  // See AudioClip::Load.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);

  float groupVolume(AudioGroup group) const;
  void SetGroupVolume(AudioGroup group, float volume);
  bool groupMute(AudioGroup group) const;
  void SetGroupMute(AudioGroup group, bool mute);

  // Holds every voice (as the app going to the background does), without touching the sources'
  // own pause state.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  int voiceCount() const { return static_cast<int>(voices_.size()); }

  void PollInput() override;
  // Waits until a device opening in the background is open (or has failed) and takes it.
  void FinishOpening();

 private:
  friend class AudioSource;

  struct Voice {
    Ref<AudioSource> owner;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool paused = false;
    float volumeScale = 1.0f;
    double position = 0.0;
    int device = -1;  // the device's handle; -1 while it has none (held, or no free channel)
  };
  struct Group {
    float volume = 1.0f;
    bool mute = false;
  };

  // For AudioSource: a voice is the sound of one Play or PlayOneShot. Ids start at 1.
  uint32_t StartVoice(AudioSource* owner, std::shared_ptr<AudioClip> clip, double start, bool loop,
                      float volumeScale);
  void StopVoice(uint32_t id);
  void PauseVoice(uint32_t id, bool paused);
  void SeekVoice(uint32_t id, double time);
  void SetVoiceLoop(uint32_t id, bool loop);
  // The owner's pitch or loop changed: the device restarts the voice where it is.
  void ReseatVoice(uint32_t id);
  // The owner's volume, mute or group changed.
  void RefreshGain(uint32_t id);
  bool VoiceAlive(uint32_t id) const { return voices_.count(id) > 0; }
  bool VoicePaused(uint32_t id) const;
  double VoiceTime(uint32_t id) const;
  float VoiceGain(uint32_t id) const;
  float ComputeGain(const Voice& voice) const;

  bool held() const { return paused_ || appPaused_; }
  struct Opened {
    std::unique_ptr<AudioDevice> device;
    std::string error;
  };
  static Opened Open(const std::string& driver);
  // Open on a thread of our own, leaving none of SDL's per-thread data behind.
  static Opened OpenOnWorker(const std::string& driver);
  // Moves every clip and voice over to a device just opened.
  void TakeDevice(Opened opened);
  void TryStart(Voice& voice);
  void ApplyHold();
  // Whether the voice has reached its end; moves a loop's position back into the clip.
  bool Advance(Voice& voice, double dt);

  std::unique_ptr<AudioDevice> device_;
  std::future<Opened> opening_;
  std::string pendingDriver_;
  bool openPending_ = false;  // to be opened in the background, after the first frame
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // by asked path; empty for failures
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clipsByFile_;
  std::map<uint32_t, Voice> voices_;  // in start order, so channels are handed out the same way every run
  std::array<Group, kAudioGroupCount> groups_{};
  uint32_t nextVoice_ = 1;
  uint32_t nextClip_ = 1;
  double lastTime_ = 0.0;
  bool paused_ = false;
  bool appPaused_ = false;
};

}  // namespace wobu

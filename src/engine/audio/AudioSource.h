#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/object/Component.h"

namespace wobu {

class AudioModule;

// A player on an object: one clip with its volume, pitch, loop, mute and output group.
// `Play` starts the clip from the beginning (or from a time set while stopped); `PlayOneShot`
// layers more clips on the same source. The source is playing until its clip has run for its
// length (length / pitch in real time), unless it loops; paused, it is not playing and its
// time stands still. Deactivating or destroying the object stops it.
class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // 0..1, before the group's volume.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback speed and pitch together, 0.25..4. A change while playing restarts the channel
  // at the same place (SDL_mixer has no pitch: a pitched voice plays a resampled copy).
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Muted, it keeps playing unheard.
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  AudioGroup outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioGroup group);

  // Play the clip each time the object becomes active.
  bool playOnAwake = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once on top of whatever this source plays, with its volume × `volumeScale`;
  // stopped, paused and counted in `isPlaying` with the rest.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip. Set while playing, it seeks; set while stopped, the next Play
  // starts there.
  float time() const;
  void SetTime(float seconds);
  // The gain the clip reaches the output with: volume × group volume, 0 when either is muted.
  // Read from the device while it plays.
  float outputVolume() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioModule* Module() const;
  void RefreshGains();
  void Forget(AudioModule* module);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  AudioGroup group_ = AudioGroup::SE;
  double startTime_ = 0.0;
  uint32_t voice_ = 0;
  std::vector<uint32_t> oneShots_;
};

}  // namespace wobu

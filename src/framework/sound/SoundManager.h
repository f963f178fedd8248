#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "framework/sound/PlayingAudio.h"
#include "framework/sound/SoundType.h"

namespace wobu {

// Plays the game's music, effects and voices on three channels (BGM, SE, Voice), each with a
// volume and an on/off switch kept in the settings file. Callers ask by resource path
// ("Sounds/SE/jump"; a bare name gets its channel's folder); clips are loaded once and cached,
// misses too. Every effect and voice gets its own player on this object and is tracked until
// it ends: once a frame, after the updates, finished ones run their end callback and go.
//
// While the app is in the background, and for 20 frames after it returns, new effects are
// dropped and new voices complete at once; then the sound fades back in over a second.
class SoundManager : public SceneSingleton<SoundManager> {
 public:
  // Settings file tags.
  static inline const std::string EnabledBGMTag = "EnabledBGM";
  static inline const std::string EnabledSETag = "EnabledSE";
  static inline const std::string EnabledVoiceTag = "EnabledVoice";
  static inline const std::string VolumeBGMTag = "VolumeBGM";
  static inline const std::string VolumeSETag = "VolumeSE";
  static inline const std::string VolumeVoiceTag = "VolumeVoice";

  // Folders a bare clip name is looked up in, by channel.
  static inline const std::string BGMFolder = "Sounds/BGM/";
  static inline const std::string SEFolder = "Sounds/SE/";
  static inline const std::string VoiceFolder = "Sounds/Voice/";
  // The folder the game's own callers name voices by, in full ("Sounds/VOICE/" + name).
  static inline const std::string VoicePathPrefix = "Sounds/VOICE/";

  // After the app returns, effects stay refused for this many frames, then this fade in.
  static constexpr int ResumeWaitFrames = 20;
  static constexpr float ResumeFadeSeconds = 1.0f;

  std::string bgmFilePath;
  // Made on this object the first time music plays.
  Ref<AudioSource> bgmSource;
  float uniqueBGMVolume = 1.0f;
  std::vector<PlayingAudio> seSourceList;
  std::map<std::string, PlayingAudio> seLoopSourceDic;
  std::vector<PlayingAudio> voiceSourceList;
  AudioGroup defaultBGMAudioMixer = AudioGroup::BGM;
  AudioGroup defaultSEAudioMixer = AudioGroup::SE;
  AudioGroup defaultVoiceAudioMixer = AudioGroup::Voice;
  float bgmVolume = 1.0f;
  float seVolume = 1.0f;
  float voiceVolume = 1.0f;
  float pauseTime = 0.0f;
  bool enabledBGM = true;
  bool enabledSE = true;
  bool enabledVoice = true;
  // By the looked-up path; a clip that was not found is kept as empty and not looked up again.
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> audioClipDict;
  bool isPause = false;
  bool isPausing = false;

  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Effects. maxCount ≥ 1 caps the copies of one clip: at the cap the oldest copy restarts
  // instead (the new request's volume, pitch and callback are then unused); ≤ 0 is no cap.
  // `callback` runs when the effect has ended (never when it is stopped).
  void PlaySE(const std::string& path, int maxCount = 0, float volume = 1.0f, float pitch = 1.0f);
  void PlaySE(const std::shared_ptr<AudioClip>& clip, int maxCount = 0, float volume = 1.0f, float pitch = 1.0f);
  void PlaySE(const std::string& path, Action callback, int maxCount = 0, float volume = 1.0f);
  void PlaySE(const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount = 0, float volume = 1.0f,
              float pitch = 1.0f);
  // Voices: the same, except that a voice that cannot play runs its callback at once.
  void PlayVoice(const std::string& path, int maxCount = 0, float volume = 1.0f, float pitch = 1.0f);
  void PlayVoice(const std::shared_ptr<AudioClip>& clip, int maxCount = 0, float volume = 1.0f, float pitch = 1.0f);
  void PlayVoice(const std::string& path, Action callback, int maxCount = 0, float volume = 1.0f);
  void PlayVoice(const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount = 0, float volume = 1.0f,
                 float pitch = 1.0f);
  // One looping player per path: the existing one if that path already loops. Nothing when
  // the clip is missing or effects are refused.
  AudioSource* PlaySELoop(const std::string& path, float volume = 1.0f, float pitch = 1.0f);

  // Stops and forgets, without the end callbacks.
  void StopSE();
  void StopSELoop();
  void StopSELoop(const std::string& path);
  void StopVoice();
  void StopBGM();
  // Music, effects, loops, voices.
  void StopAll();
  void StopAllFade(float interval);

  // Ignored while the current music's path contains `path`.
  void PlayBGM(const std::string& path, float volume = 1.0f, bool loop = true);
  // Nothing when the player already holds this clip.
  void PlayBGM(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f, bool loop = true);
  // Fades the current music out over interval / 2, then the new one in over interval / 2.
  void ChangeFadeBGM(const std::string& path, float interval, float volume = 1.0f, bool loop = true);
  void PauseBGM();
  void UnPauseBGM();
  // Pause and resume at the remembered position.
  void PauseTimeBGM();
  void UnPauseTimeBGM();
  // From the beginning.
  void ReplayBGM();
  void ChangeBGMAudioMixerGroup(AudioGroup group);
  void ResetBGMAudioMixerGroup();

  // Sweeps every player's volume by f = t² (in) or 1 − t² (out) over `duration` of smoothed
  // game time; the channel volumes stay. `callback` after the last step.
  SequenceHandle FadeIn(float duration, Action callback = ActionExtensions::EmptyAction());
  SequenceHandle FadeOut(float duration, Action callback = ActionExtensions::EmptyAction());

  float GetVolume(SoundType type) const;
  // 0..1; playing players of the channel follow at once.
  void ChangeVolume(SoundType type, float volume);
  void ChangeVolumeBGM(float volume);
  void ChangeVolumeSE(float volume);
  void ChangeVolumeVoice(float volume);
  // The current music's own factor; leaves its mute alone.
  void ChangeVolumeUniqueBGM(float volume);
  // Store the volume in the settings file, then change to it; without one, store the current.
  void SaveVolumeBGM(float volume);
  void SaveVolumeBGM();
  void SaveVolumeSE(float volume);
  void SaveVolumeSE();
  void SaveVolumeVoice(float volume);
  void SaveVolumeVoice();

  bool IsEnabled(SoundType type) const;
  // In memory only; new players follow, playing ones at UpdateMute.
  void EnabledSound(SoundType type, bool enabled);
  void UpdateMute();
  // Stored, set, and applied to the music player.
  void SaveEnabledBGM(bool enabled);
  // Stored, set, and applied to every tracked one-shot effect (loops keep their state).
  void SaveEnabledSE(bool enabled);

  // A bare name is looked up in its channel's folder. Nothing when there is no such sound.
  std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path, SoundType type);

 private:
  void Play(SoundType type, const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount, float volume,
            float pitch);
  AudioSource* MakePlayer(SoundType type, const std::shared_ptr<AudioClip>& clip, float volume, float pitch);
  void Sweep(std::vector<PlayingAudio>& list);
  void ApplyFade(float factor);
  float& ChannelVolume(SoundType type);
  bool& ChannelEnabled(SoundType type);
  void LoadSettings();
  bool HasMusic() const;

  SequenceHandle resumeSequence_;
};

}  // namespace wobu

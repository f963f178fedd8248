/*
 * Turns sound requests into AudioSource components on this object and keeps their volumes, mutes
 * and lifetimes in step with the settings. A one-shot request goes through LoadAudioClip, Play and
 * MakePlayer and ends as an entry in its channel's list, which Sweep later removes. Loops sit in a
 * map by path, and music uses one reused player. A volume is a product of the channel's volume and
 * the sound's own factor, with a fade factor on top while a fade runs, so it can be recomputed at
 * any time. Awake loads the settings these products start from.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/BehaviourExtensions.h"
#include "data/KemriStorageManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace wobu {
namespace {

constexpr KemriStorageFilename kSettings = KemriStorageFilename::Settings_Data;

// A volume from a slider, a caller or a hand-edited settings file: 0..1, and `fallback` for
// something that is not a number at all.
float CleanVolume(float volume, float fallback) {
  // The finite test has to come first, because clamp would hand a NaN straight back. So 1.7
  // becomes 1, -0.2 becomes 0, and NaN or infinity becomes the fallback.
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : fallback;
}

// Replaces a missing callback with one that does nothing, so the code that finally runs it needs
// no test.
Action OrEmpty(Action callback) { return callback ? std::move(callback) : ActionExtensions::EmptyAction(); }

template <typename T>
T LoadSetting(const std::string& tag, const T& defaultValue) {
  // Each setting is read on its own, so one unreadable value falls back to its default and the
  // others still load.
  try {
    return KemriStorageManager::LoadOrDefault<T>(kSettings, tag, defaultValue);
  } catch (const std::exception& e) {
    Log::Warning("The sound setting " + tag + " could not be read (" + e.what() + "); using the default.");
    return defaultValue;
  }
}

// A setting that cannot be written (a full disk) keeps its new value for this session.
template <typename T>
void StoreSetting(const std::string& tag, const T& value) {
  try {
    KemriStorageManager::Save<T>(kSettings, tag, value);
  } catch (const std::exception& e) {
    Log::Warning("The sound setting " + tag + " could not be saved (" + e.what() + ").");
  }
}

void SetVolume(const Ref<AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

// ---- Life ----

void SoundManager::Awake() {
  if (CheckInstance()) return;
  LoadSettings();
}

void SoundManager::LoadSettings() {
  enabledBGM = LoadSetting<bool>(EnabledBGMTag, true);
  enabledSE = LoadSetting<bool>(EnabledSETag, true);
  enabledVoice = LoadSetting<bool>(EnabledVoiceTag, true);
  bgmVolume = CleanVolume(LoadSetting<float>(VolumeBGMTag, 1.0f), 1.0f);
  seVolume = CleanVolume(LoadSetting<float>(VolumeSETag, 1.0f), 1.0f);
  voiceVolume = CleanVolume(LoadSetting<float>(VolumeVoiceTag, 1.0f), 1.0f);
}

// Only the two one-shot lists are swept. Looping effects have no natural end and stay in their map
// until StopSELoop removes them.
void SoundManager::LateUpdate() {
  Sweep(seSourceList);
  Sweep(voiceSourceList);
}

void SoundManager::Sweep(std::vector<PlayingAudio>& list) {
  // Walks from the newest entry to the oldest, so erasing one does not shift those still to be
  // visited. If entry 2 of three has ended and its callback starts another sound, the new entry
  // lands at index 2 while the walk goes on at 1, so it is first checked in the next frame.
  for (size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;  // an end callback stopped the channel
    if (list[i].audioSource && list[i].audioSource->isPlaying()) continue;
    // Out of the list before its callback runs: a callback that plays the same clip again
    // must not find (and restart) the player that is about to go.
    PlayingAudio done = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    if (done.audioSource) Destroy(done.audioSource.Get());
    done.callBack();
  }
}

void SoundManager::OnApplicationPause(bool paused) {
  if (!bgmSource) return;
  if (paused) {
    isPause = true;
    // The volume is zeroed before the pause so that the music is silent when it is unpaused, and
    // the fade then raises it.
    bgmSource->SetVolume(0.0f);
    bgmSource->Pause();
    isPausing = true;
    return;
  }
  // Only a return that follows a recorded pause starts the resume steps.
  if (!isPause) return;
  isPause = false;
  // Stops a wait left from an earlier return, so that two quick returns do not both unpause and
  // fade. The flag is cleared only inside the delayed step, which is what keeps requests refused
  // until then.
  BehaviourExtensions::SafeStop(this, resumeSequence_);
  resumeSequence_ = BehaviourExtensions::CallWaitForFrame(this, ResumeWaitFrames, [this] {
    isPausing = false;
    UnPauseBGM();
    FadeIn(ResumeFadeSeconds);
  });
}

// ---- Clips ----

std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& path, SoundType type) {
  std::string full = path;
  // The presence of a slash decides: "jump" as an effect becomes "Sounds/SE/jump", while
  // "Sounds/VOICE/a" is used as it stands. The cache key is the completed path, so the bare name
  // and its full path share one entry.
  if (path.find('/') == std::string::npos) {
    switch (type) {
      case SoundType::BGM: full = BGMFolder + path; break;
      case SoundType::SE: full = SEFolder + path; break;
      case SoundType::Voice: full = VoiceFolder + path; break;
    }
  }
  if (auto it = audioClipDict.find(full); it != audioClipDict.end()) return it->second;
  std::shared_ptr<AudioClip> clip = full.empty() ? nullptr : AudioClip::Load(full);
  audioClipDict.emplace(full, clip);
  return clip;
}

// ---- Effects and voices ----

void SoundManager::PlaySE(const std::string& path, int maxCount, float volume, float pitch) {
  Play(SoundType::SE, LoadAudioClip(path, SoundType::SE), ActionExtensions::EmptyAction(), maxCount, volume, pitch);
}

void SoundManager::PlaySE(const std::shared_ptr<AudioClip>& clip, int maxCount, float volume, float pitch) {
  Play(SoundType::SE, clip, ActionExtensions::EmptyAction(), maxCount, volume, pitch);
}

void SoundManager::PlaySE(const std::string& path, Action callback, int maxCount, float volume) {
  Play(SoundType::SE, LoadAudioClip(path, SoundType::SE), std::move(callback), maxCount, volume, 1.0f);
}

void SoundManager::PlaySE(const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount, float volume,
                          float pitch) {
  Play(SoundType::SE, clip, std::move(callback), maxCount, volume, pitch);
}

void SoundManager::PlayVoice(const std::string& path, int maxCount, float volume, float pitch) {
  Play(SoundType::Voice, LoadAudioClip(path, SoundType::Voice), ActionExtensions::EmptyAction(), maxCount, volume,
       pitch);
}

void SoundManager::PlayVoice(const std::shared_ptr<AudioClip>& clip, int maxCount, float volume, float pitch) {
  Play(SoundType::Voice, clip, ActionExtensions::EmptyAction(), maxCount, volume, pitch);
}

void SoundManager::PlayVoice(const std::string& path, Action callback, int maxCount, float volume) {
  Play(SoundType::Voice, LoadAudioClip(path, SoundType::Voice), std::move(callback), maxCount, volume, 1.0f);
}

void SoundManager::PlayVoice(const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount, float volume,
                             float pitch) {
  Play(SoundType::Voice, clip, std::move(callback), maxCount, volume, pitch);
}

void SoundManager::Play(SoundType type, const std::shared_ptr<AudioClip>& clip, Action callback, int maxCount,
                        float volume, float pitch) {
  // Every stored entry must have a callable callback, since Sweep runs it without a test.
  callback = OrEmpty(std::move(callback));
  if (!clip || isPausing) {
    // Whoever waits for a voice to finish is not kept waiting.
    if (type == SoundType::Voice) callback();
    return;
  }
  std::vector<PlayingAudio>& list = type == SoundType::Voice ? voiceSourceList : seSourceList;
  // Copies are counted by clip name within one channel, so different clips with the same name
  // share the cap. With maxCount 2 and two copies tracked, a third request restarts the first. New
  // entries go to the back and erasing keeps the order, so the first match is the oldest.
  if (maxCount >= 1) {
    const std::string& name = clip->name();
    const auto same = [&name](const PlayingAudio& e) { return e.name == name; };
    if (std::count_if(list.begin(), list.end(), same) >= maxCount) {
      // At the cap the oldest copy starts over; this request adds nothing.
      if (AudioSource* source = std::find_if(list.begin(), list.end(), same)->audioSource) {
        source->Stop();
        source->Play();
      }
      return;
    }
  }
  // The sound's own volume is kept in its entry apart from the channel's, so later volume changes
  // and fades can rebuild the product without knowing what the player is set to now.
  const float unique = CleanVolume(volume, 1.0f);
  AudioSource* source = MakePlayer(type, clip, unique, pitch);
  list.push_back(PlayingAudio{clip->name(), source, std::move(callback), unique});
}

AudioSource* SoundManager::MakePlayer(SoundType type, const std::shared_ptr<AudioClip>& clip, float volume,
                                      float pitch) {
  // Everything is set before Play, so the sound starts at the right level. A channel volume of 0.5
  // and an own volume of 0.8 give 0.4. A switched-off channel still plays, muted, so the sound
  // runs its course and its callback comes at the usual time.
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(ChannelVolume(type) * volume);
  source->SetPitch(pitch);
  source->SetMute(!ChannelEnabled(type));
  source->SetOutputAudioMixerGroup(type == SoundType::Voice ? defaultVoiceAudioMixer : defaultSEAudioMixer);
  source->Play();
  return source;
}

AudioSource* SoundManager::PlaySELoop(const std::string& path, float volume, float pitch) {
  // The key is the path as the caller wrote it, not the completed one: a bare name and its full
  // path are two loops, and StopSELoop needs the same spelling. An existing loop is returned
  // unchanged, so the volume and pitch passed here are ignored, and this holds even while new
  // effects are refused.
  if (auto it = seLoopSourceDic.find(path); it != seLoopSourceDic.end()) return it->second.audioSource;
  std::shared_ptr<AudioClip> clip = LoadAudioClip(path, SoundType::SE);
  if (!clip || isPausing) return nullptr;
  const float unique = CleanVolume(volume, 1.0f);
  AudioSource* source = MakePlayer(SoundType::SE, clip, unique, pitch);
  source->SetLoop(true);
  seLoopSourceDic[path] = PlayingAudio{clip->name(), source, ActionExtensions::EmptyAction(), unique};
  return source;
}

// ---- Stopping ----

namespace {

// Expects an entry already taken out of its list or map. The player may be gone by then, hence the
// test.
void StopAndRelease(const PlayingAudio& entry) {
  if (AudioSource* source = entry.audioSource) {
    source->Stop();
    Destroy(source);
  }
}

}  // namespace

void SoundManager::StopSE() {
  // The entries are moved to a local list before the players are stopped, so the member is already
  // empty while the work goes on. The clear makes that certain whatever state the move leaves
  // behind.
  std::vector<PlayingAudio> list = std::move(seSourceList);
  seSourceList.clear();
  for (const PlayingAudio& entry : list) StopAndRelease(entry);
}

void SoundManager::StopSELoop() {
  std::map<std::string, PlayingAudio> loops = std::move(seLoopSourceDic);
  seLoopSourceDic.clear();
  for (const auto& [path, entry] : loops) StopAndRelease(entry);
}

void SoundManager::StopSELoop(const std::string& path) {
  auto it = seLoopSourceDic.find(path);
  if (it == seLoopSourceDic.end()) return;
  PlayingAudio entry = std::move(it->second);
  seLoopSourceDic.erase(it);
  StopAndRelease(entry);
}

void SoundManager::StopVoice() {
  std::vector<PlayingAudio> list = std::move(voiceSourceList);
  voiceSourceList.clear();
  for (const PlayingAudio& entry : list) StopAndRelease(entry);
}

void SoundManager::StopBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  // Dropping both the clip and the path matters: PlayBGM compares against them and would otherwise
  // ignore a request to start the same music again.
  bgmSource->SetClip(nullptr);
  bgmFilePath.clear();
}

void SoundManager::StopAll() {
  StopBGM();
  StopSE();
  StopSELoop();
  StopVoice();
}

void SoundManager::StopAllFade(float interval) {
  // The stop is the fade's end callback, so the players are released only once they are silent.
  // The channel volumes are untouched, and sounds started later come in at their normal level.
  FadeOut(interval, [this] { StopAll(); });
}

// ---- Music ----

bool SoundManager::HasMusic() const { return bgmSource && bgmSource->clip(); }

void SoundManager::PlayBGM(const std::string& path, float volume, bool loop) {
  // This is a substring test: while "Sounds/BGM/title" is current, both "title" and the full path
  // are ignored. An empty path is contained in every string and is ignored too.
  if (bgmFilePath.find(path) != std::string::npos) return;
  bgmFilePath = path;
  PlayBGM(LoadAudioClip(path, SoundType::BGM), volume, loop);
}

void SoundManager::PlayBGM(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!bgmSource) bgmSource = gameObject()->AddComponent<AudioSource>();
  if (bgmSource->clip() == clip) return;
  // The own factor is set before the volume is computed from it, and the remembered position is
  // reset so that UnPauseTimeBGM cannot move the new piece to a place saved for the old one.
  uniqueBGMVolume = CleanVolume(volume, 1.0f);
  pauseTime = 0.0f;
  bgmSource->Stop();
  bgmSource->SetTime(0.0f);
  bgmSource->SetClip(clip);
  bgmSource->SetLoop(loop);
  bgmSource->SetVolume(uniqueBGMVolume * bgmVolume);
  bgmSource->SetMute(!enabledBGM);
  bgmSource->SetOutputAudioMixerGroup(defaultBGMAudioMixer);
  bgmSource->Play();
}

void SoundManager::ChangeFadeBGM(const std::string& path, float interval, float volume, bool loop) {
  // The current path changes only when PlayBGM runs halfway through, so until then this test still
  // compares with the old music.
  if (bgmFilePath.find(path) != std::string::npos) return;
  if (!HasMusic()) {
    PlayBGM(path, volume, loop);
    return;
  }
  // An interval of 3 gives 1.5 seconds out and 1.5 in. Both halves go through ApplyFade, so
  // tracked effects, loops and voices dip along with the music. With no music to fade out, the new
  // piece starts at once at its full volume.
  const float half = interval / 2.0f;
  FadeOut(half, [this, path, half, volume, loop] {
    PlayBGM(path, volume, loop);
    FadeIn(half);
  });
}

void SoundManager::PauseBGM() {
  if (bgmSource) bgmSource->Pause();
}

void SoundManager::UnPauseBGM() {
  if (bgmSource) bgmSource->UnPause();
}

void SoundManager::PauseTimeBGM() {
  if (!bgmSource) return;
  // The position is read before the pause and written back after the unpause. PauseBGM does not
  // store it, so the two pairs of calls should not be mixed.
  pauseTime = bgmSource->time();
  bgmSource->Pause();
}

void SoundManager::UnPauseTimeBGM() {
  if (!bgmSource) return;
  bgmSource->UnPause();
  bgmSource->SetTime(pauseTime);
}

void SoundManager::ReplayBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  bgmSource->Play();
}

void SoundManager::ChangeBGMAudioMixerGroup(AudioGroup group) {
  if (bgmSource) bgmSource->SetOutputAudioMixerGroup(group);
}

void SoundManager::ResetBGMAudioMixerGroup() { ChangeBGMAudioMixerGroup(defaultBGMAudioMixer); }

// ---- Fades ----

void SoundManager::ApplyFade(float f) {
  // Each step computes volumes from the stored factors, not from what the players have now, so
  // steps do not build up. With f 0.25, own volume 0.8 and channel volume 0.5 a player gets 0.1.
  // The lists are read anew each step, so a sound started during a fade joins it at the next one.
  SetVolume(bgmSource, f * uniqueBGMVolume * bgmVolume);
  for (const PlayingAudio& e : seSourceList) SetVolume(e.audioSource, f * seVolume * e.uniqueVolume);
  for (const auto& [path, e] : seLoopSourceDic) SetVolume(e.audioSource, f * seVolume * e.uniqueVolume);
  for (const PlayingAudio& e : voiceSourceList) SetVolume(e.audioSource, f * voiceVolume * e.uniqueVolume);
}

SequenceHandle SoundManager::FadeIn(float duration, Action callback) {
  // Squaring makes the rise start gently: halfway, at t = 0.5, the factor is 0.25, and at t = 1
  // the normal volumes are back.
  return BehaviourExtensions::CallLerpSmooth(
      this, duration, [this](float t) { ApplyFade(t * t); }, OrEmpty(std::move(callback)));
}

SequenceHandle SoundManager::FadeOut(float duration, Action callback) {
  // The mirror of FadeIn: at t = 0.5 the factor is still 0.75, and it reaches 0 at t = 1. The
  // players stay silent but running unless the callback stops them.
  return BehaviourExtensions::CallLerpSmooth(
      this, duration, [this](float t) { ApplyFade(1.0f - t * t); }, OrEmpty(std::move(callback)));
}

// ---- Volumes and switches ----

float& SoundManager::ChannelVolume(SoundType type) {
  // Returns a reference, so the caller reaches the member itself. SE leaves the switch for the
  // last return, which also answers for a value outside the enum.
  switch (type) {
    case SoundType::BGM: return bgmVolume;
    case SoundType::Voice: return voiceVolume;
    case SoundType::SE: break;
  }
  return seVolume;
}

bool& SoundManager::ChannelEnabled(SoundType type) {
  switch (type) {
    case SoundType::BGM: return enabledBGM;
    case SoundType::Voice: return enabledVoice;
    case SoundType::SE: break;
  }
  return enabledSE;
}

float SoundManager::GetVolume(SoundType type) const {
  switch (type) {
    case SoundType::BGM: return bgmVolume;
    case SoundType::Voice: return voiceVolume;
    case SoundType::SE: break;
  }
  return seVolume;
}

void SoundManager::ChangeVolume(SoundType type, float volume) {
  switch (type) {
    case SoundType::BGM: ChangeVolumeBGM(volume); break;
    case SoundType::SE: ChangeVolumeSE(volume); break;
    case SoundType::Voice: ChangeVolumeVoice(volume); break;
  }
}

void SoundManager::ChangeVolumeBGM(float volume) {
  // The present volume is the fallback, so a value that is not finite changes nothing. It is
  // stored even without a music player, because PlayBGM reads it when it makes one.
  bgmVolume = CleanVolume(volume, bgmVolume);
  if (!bgmSource) return;
  const float v = uniqueBGMVolume * bgmVolume;
  bgmSource->SetVolume(v);
  // A raised volume does not override the switch: switched off, the music stays muted.
  bgmSource->SetMute(v <= 0.0f || !enabledBGM);
}

void SoundManager::ChangeVolumeSE(float volume) {
  seVolume = CleanVolume(volume, seVolume);
  // Loops share the effects' volume though they are tracked apart, so both collections have to be
  // updated.
  for (const PlayingAudio& e : seSourceList) SetVolume(e.audioSource, e.uniqueVolume * seVolume);
  for (const auto& [path, e] : seLoopSourceDic) SetVolume(e.audioSource, e.uniqueVolume * seVolume);
}

void SoundManager::ChangeVolumeVoice(float volume) {
  voiceVolume = CleanVolume(volume, voiceVolume);
  for (const PlayingAudio& e : voiceSourceList) SetVolume(e.audioSource, e.uniqueVolume * voiceVolume);
}

void SoundManager::ChangeVolumeUniqueBGM(float volume) {
  uniqueBGMVolume = CleanVolume(volume, uniqueBGMVolume);
  SetVolume(bgmSource, uniqueBGMVolume * bgmVolume);
}

void SoundManager::SaveVolumeBGM(float volume) {
  // The stored value is cleaned with the same fallback that ChangeVolumeBGM uses, and before that
  // call changes it, so the file and the live volume agree. A failed write is only logged, and the
  // change still takes place.
  StoreSetting<float>(VolumeBGMTag, CleanVolume(volume, bgmVolume));
  ChangeVolumeBGM(volume);
}

void SoundManager::SaveVolumeBGM() { StoreSetting<float>(VolumeBGMTag, bgmVolume); }

void SoundManager::SaveVolumeSE(float volume) {
  StoreSetting<float>(VolumeSETag, CleanVolume(volume, seVolume));
  ChangeVolumeSE(volume);
}

void SoundManager::SaveVolumeSE() { StoreSetting<float>(VolumeSETag, seVolume); }

void SoundManager::SaveVolumeVoice(float volume) {
  StoreSetting<float>(VolumeVoiceTag, CleanVolume(volume, voiceVolume));
  ChangeVolumeVoice(volume);
}

void SoundManager::SaveVolumeVoice() { StoreSetting<float>(VolumeVoiceTag, voiceVolume); }

bool SoundManager::IsEnabled(SoundType type) const {
  switch (type) {
    case SoundType::BGM: return enabledBGM;
    case SoundType::Voice: return enabledVoice;
    case SoundType::SE: break;
  }
  return enabledSE;
}

void SoundManager::EnabledSound(SoundType type, bool enabled) { ChannelEnabled(type) = enabled; }

void SoundManager::UpdateMute() {
  if (bgmSource) bgmSource->SetMute(!enabledBGM);
  for (const PlayingAudio& e : seSourceList)
    if (e.audioSource) e.audioSource->SetMute(!enabledSE);
  for (const PlayingAudio& e : voiceSourceList)
    if (e.audioSource) e.audioSource->SetMute(!enabledVoice);
}

void SoundManager::SaveEnabledBGM(bool enabled) {
  StoreSetting<bool>(EnabledBGMTag, enabled);
  enabledBGM = enabled;
  if (bgmSource) bgmSource->SetMute(!enabled);
}

void SoundManager::SaveEnabledSE(bool enabled) {
  StoreSetting<bool>(EnabledSETag, enabled);
  enabledSE = enabled;
  for (const PlayingAudio& e : seSourceList)
    if (e.audioSource) e.audioSource->SetMute(!enabled);
}

}  // namespace wobu

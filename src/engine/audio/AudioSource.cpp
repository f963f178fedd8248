/*
 * Plays sounds for a game object by holding ids of voices that live in the audio module. There is
 * at most one main voice, from Play, and a list of one-shots that overlap freely. Ids can outlive
 * their voices, so liveness is asked of the module before a voice's time or gain is trusted.
 * Settings are stored here first and then pushed to the voices, so they also work while nothing
 * plays or no module runs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace wobu {
namespace {

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSource::~AudioSource() { Forget(Module()); }

AudioModule* AudioSource::Module() const { return AudioModule::Current(); }

// Ids of voices that already ended are fine here, as StopVoice ignores unknown ones. The fields
// are reset even without a module.
void AudioSource::Forget(AudioModule* module) {
  if (module) {
    if (voice_) module->StopVoice(voice_);
    for (uint32_t id : oneShots_) module->StopVoice(id);
  }
  voice_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing; a different one stops everything, one-shots
  // included.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  RefreshGains();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  RefreshGains();
}

void AudioSource::SetOutputAudioMixerGroup(AudioGroup group) {
  group_ = group;
  RefreshGains();
}

void AudioSource::RefreshGains() {
  AudioModule* module = Module();
  if (!module) return;
  if (voice_) module->RefreshGain(voice_);
  for (uint32_t id : oneShots_) module->RefreshGain(id);
}

void AudioSource::SetPitch(float pitch) {
  pitch = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
  // Restarting a channel for a tiny change is avoided: 1.0 to 1.003 is only stored, while 1.0 to
  // 1.1 reseats the voices.
  const bool audible = std::abs(pitch - pitch_) >= 0.005f;
  pitch_ = pitch;
  AudioModule* module = Module();
  if (!audible || !module) return;
  if (voice_) module->ReseatVoice(voice_);
  for (uint32_t id : oneShots_) module->ReseatVoice(id);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioModule* module = Module(); module && voice_) module->SetVoiceLoop(voice_, loop);
}

void AudioSource::Play() {
  AudioModule* module = Module();
  if (!module) {
    static bool warned = false;
    if (!warned) Log::Warning("There is no audio module, so no sound can play.");
    warned = true;
    return;
  }
  if (voice_) module->StopVoice(voice_);
  voice_ = 0;
  paused_ = false;
  // A time set beforehand serves one Play, and is used up even if the checks below refuse to
  // start.
  const double start = startTime_;
  startTime_ = 0.0;
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("The sound " + clip_->name() + " cannot play because " + gameObject()->name() + " is inactive.");
    return;
  }
  // A paused one-shot would otherwise stay held forever under a playing source.
  for (uint32_t id : oneShots_) module->PauseVoice(id, false);
  voice_ = module->StartVoice(this, clip_, start, loop_, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  AudioModule* module = Module();
  if (!module || !clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("The sound " + clip->name() + " cannot play because " + gameObject()->name() + " is inactive.");
    return;
  }
  // Ended one-shots are dropped here, so the list does not grow with every sound ever played.
  std::erase_if(oneShots_, [&](uint32_t id) { return !module->VoiceAlive(id); });
  oneShots_.push_back(module->StartVoice(this, std::move(clip), 0.0, false, Clamp01(volumeScale)));
}

void AudioSource::Stop() {
  Forget(Module());
  startTime_ = 0.0;
}

void AudioSource::Pause() {
  AudioModule* module = Module();
  // A source with nothing sounding never becomes paused, so UnPause has nothing to undo.
  if (!module || !isPlaying()) return;
  paused_ = true;
  if (voice_) module->PauseVoice(voice_, true);
  for (uint32_t id : oneShots_) module->PauseVoice(id, true);
}

void AudioSource::UnPause() {
  AudioModule* module = Module();
  if (!module || !paused_) return;
  paused_ = false;
  if (voice_) module->PauseVoice(voice_, false);
  for (uint32_t id : oneShots_) module->PauseVoice(id, false);
}

bool AudioSource::isPlaying() const {
  // A paused source reports false although its voices are still alive in the module.
  if (paused_) return false;
  AudioModule* module = Module();
  if (!module) return false;
  if (voice_ && module->VoiceAlive(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](uint32_t id) { return module->VoiceAlive(id); });
}

float AudioSource::time() const {
  AudioModule* module = Module();
  if (module && voice_ && module->VoiceAlive(voice_)) return static_cast<float>(module->VoiceTime(voice_));
  // With no live main voice this is the time the next Play will start from.
  return static_cast<float>(startTime_);
}

void AudioSource::SetTime(float seconds) {
  const double length = clip_ ? clip_->lengthAsDouble() : 0.0;
  // Clamped to the clip: 5 s into a 3 s clip becomes 3, and without a clip the result is 0.
  const double t = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
  AudioModule* module = Module();
  if (module && voice_ && module->VoiceAlive(voice_)) {
    module->SeekVoice(voice_, t);
  } else {
    startTime_ = t;
  }
}

float AudioSource::outputVolume() const {
  AudioModule* module = Module();
  if (!module) return 0.0f;
  if (voice_ && module->VoiceAlive(voice_)) return module->VoiceGain(voice_);
  // With no main voice, this is the gain one would get at full scale; one-shots are not
  // considered.
  if (mute_ || module->groupMute(group_)) return 0.0f;
  return volume_ * module->groupVolume(group_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

// Stopping, not pausing: enabling again plays from the start, and only with playOnAwake and a clip
// set.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Forget(Module()); }

}  // namespace wobu

/*
 * Keeps a timeline for each playing voice and maps voices onto channels of whichever device is in
 * use. It starts on the null device; a real one is opened at once or on a worker thread, and
 * TakeDevice then moves clips and voices across. AudioSource starts and steers voices by id, while
 * PollInput advances them each frame and erases those that ended or lost their owner. A voice may
 * lack a channel, as position lives in the voice and TryStart can begin it later from there.
 * Pausing by SetPaused and by the app combine into one hold over all voices.
 */
#include "engine/audio/AudioModule.h"
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"

namespace wobu {
namespace {

// Only text is lowered, so tail must be given in lower case.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Without an extension .wav is tried before .ogg, so "jump" finds jump.wav when both exist. An
// empty result means nothing was found.
std::string FindSoundFile(const std::string& path) {
  if (EndsWithNoCase(path, ".wav") || EndsWithNoCase(path, ".ogg")) return Paths::FindAsset(path);
  for (const char* extension : {".wav", ".ogg"}) {
    std::string file = Paths::FindAsset(path + extension);
    if (!file.empty()) return file;
  }
  return {};
}

bool ReadFile(const std::string& file, std::vector<uint8_t>& bytes) {
  try {
    const std::string text = SafeFile::ReadAll(file, SafeFile::MaxAssetSize);
    bytes.assign(text.begin(), text.end());
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// An out-of-range group (a bad cast from data) plays as an effect rather than indexing past the end.
size_t GroupIndex(AudioGroup group) {
  // A negative value turns into a huge size_t, so the single comparison below catches both ends of
  // the range.
  const auto i = static_cast<size_t>(group);
  return i < static_cast<size_t>(kAudioGroupCount) ? i : static_cast<size_t>(AudioGroup::SE);
}

// Clip ends are compared on accumulated frame deltas; allow for their rounding.
constexpr double kEndTolerance = 1e-7;

}  // namespace

AudioModule::Opened AudioModule::Open(const std::string& driver) {
  Opened out;
  out.device = MixerAudioDevice::Open(driver, out.error);
  return out;
}

AudioModule::Opened AudioModule::OpenOnWorker(const std::string& driver) {
  Opened out = Open(driver);
  // SDL keeps per-thread data (its error text) for every thread that calls it, and frees it by
  // itself only for the threads it made; this one is ours.
  SDL_TLSCleanup();
  return out;
}

AudioModule::AudioModule(AudioModuleOptions options) {
  // Set before anything else so device_ is never empty: clips can load and voices can run while
  // the real device is still opening.
  device_ = std::make_unique<NullAudioDevice>();
#ifdef __EMSCRIPTEN__
  // A web page has no threads to open the device on; it opens at once there, and quickly.
  options.openInBackground = false;
#endif
  if (options.device == AudioDeviceKind::Auto) {
    if (options.openInBackground) {
      // Only the request is noted here; PollInput or FinishOpening launches the worker.
      pendingDriver_ = options.driver;
      openPending_ = true;
    } else {
      TakeDevice(Open(options.driver));
    }
  }
  // Starting from the engine's present time keeps the first PollInput from counting time that
  // passed before this module existed.
  if (Engine::HasCurrent()) lastTime_ = Engine::Current().time().unscaledTime;
}

void AudioModule::FinishOpening() {
  // Called before the worker was launched, this launches it and the get below blocks until it
  // ends. PollInput calls it only when the result is ready. get also empties the future, so a
  // device is taken once.
  if (openPending_) {
    openPending_ = false;
    opening_ = std::async(std::launch::async, &AudioModule::OpenOnWorker, pendingDriver_);
  }
  if (opening_.valid()) TakeDevice(opening_.get());
}

void AudioModule::TakeDevice(Opened opened) {
  if (!opened.device) {
    Log::Info("No sound device (" + opened.error + "); sounds play silently on the null device.");
    // The null device stays in place, and voices carry on along their timelines.
    return;
  }
  Log::Info("Sound plays on " + opened.device->description() + ".");
  // Handles mean something only to the device that gave them, so they are stopped and cleared
  // before the swap. Clips are added to the new device next, and voices start last, because they
  // need their clips there. A voice 1.2 s into its clip goes on from 1.2 s.
  for (auto& [id, voice] : voices_) {
    if (voice.device >= 0) device_->Stop(voice.device);
    voice.device = -1;
  }
  device_ = std::move(opened.device);
  for (const auto& [file, clip] : clipsByFile_) {
    std::vector<uint8_t> bytes;
    std::string error = "it cannot be read";
    if (!ReadFile(file, bytes) || !device_->AddClip(*clip, bytes, error))
      Log::Warning("Sound file " + file + " cannot be played on the sound device (" + error + ").");
  }
  for (auto& [id, voice] : voices_) TryStart(voice);
}

AudioModule::~AudioModule() {
  // A device still opening is waited for, then closed with the rest.
  if (opening_.valid()) opening_.wait();
  // Channels are stopped while the device still exists; it is released last.
  for (auto& [id, voice] : voices_) {
    if (voice.device >= 0) device_->Stop(voice.device);
  }
  voices_.clear();
  device_.reset();
}

AudioModule* AudioModule::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetModule<AudioModule>() : nullptr;
}

std::shared_ptr<AudioClip> AudioModule::LoadClip(const std::string& path) {
  // A hit may be an empty pointer: an earlier failure is answered from here, without searching or
  // logging again.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  // References into an unordered_map survive later insertions.
  std::shared_ptr<AudioClip>& slot = clips_[path];
  const std::string file = path.empty() ? std::string() : FindSoundFile(path);
  if (file.empty()) {
    Log::Warning("Sound \"" + path + "\" is not in the assets (as .wav or .ogg); it stays silent.");
    return nullptr;
  }
  // Different paths can lead to one file, such as "jump" and "jump.wav"; they share a clip, whose
  // path() stays the one asked for first.
  if (auto it = clipsByFile_.find(file); it != clipsByFile_.end()) return slot = it->second;

  std::vector<uint8_t> bytes;
  std::string error;
  AudioFileInfo info;
  if (!ReadFile(file, bytes)) {
    error = "it cannot be read";
  } else if (AudioFileInfo::Parse(bytes, info, error)) {
    auto clip = std::make_shared<AudioClip>(nextClip_++, path, file, info);
    // The clip is cached only once the device accepts it. On any failure slot keeps the empty
    // pointer it was created with, which is how failures are remembered.
    if (device_->AddClip(*clip, bytes, error)) {
      clipsByFile_[file] = clip;
      return slot = clip;
    }
  }
  Log::Warning("Sound file " + file + " is broken (" + error + "); it stays silent.");
  return nullptr;
}

float AudioModule::groupVolume(AudioGroup group) const { return groups_[GroupIndex(group)].volume; }
bool AudioModule::groupMute(AudioGroup group) const { return groups_[GroupIndex(group)].mute; }

void AudioModule::SetGroupVolume(AudioGroup group, float volume) {
  groups_[GroupIndex(group)].volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  for (auto& [id, voice] : voices_) RefreshGain(id);
}

void AudioModule::SetGroupMute(AudioGroup group, bool mute) {
  groups_[GroupIndex(group)].mute = mute;
  for (auto& [id, voice] : voices_) RefreshGain(id);
}

void AudioModule::SetPaused(bool paused) {
  // Channels are touched only when the combined hold changes: calling SetPaused(true) while the
  // app is already paused just records the flag.
  const bool wasHeld = held();
  paused_ = paused;
  if (held() != wasHeld) ApplyHold();
}

void AudioModule::ApplyHold() {
  for (auto& [id, voice] : voices_) {
    // A voice paused by its source is already still, and must stay so when the hold ends.
    if (voice.paused) continue;
    if (held()) {
      if (voice.device >= 0) device_->Pause(voice.device);
    } else if (voice.device >= 0) {
      device_->Resume(voice.device);
    } else {
      // Started during the hold, this voice has no channel yet.
      TryStart(voice);
    }
  }
}

float AudioModule::ComputeGain(const Voice& voice) const {
  const AudioSource* owner = voice.owner.Get();
  if (!owner) return 0.0f;
  const Group& group = groups_[GroupIndex(owner->outputAudioMixerGroup())];
  if (owner->mute() || group.mute) return 0.0f;
  // Source volume and one-shot scale are clamped together before the group applies: 0.8 * 0.5 =
  // 0.4, then a group at 0.5 gives 0.2.
  return std::clamp(owner->volume() * voice.volumeScale, 0.0f, 1.0f) * group.volume;
}

void AudioModule::TryStart(Voice& voice) {
  // Harmless to call at any time: a voice that has a channel, is paused or is held is left alone.
  // If Start answers -1, Advance tries again next frame.
  if (voice.device >= 0 || voice.paused || held()) return;
  const float pitch = voice.owner ? voice.owner->pitch() : 1.0f;
  voice.device = device_->Start(*voice.clip, voice.position, voice.loop, pitch, ComputeGain(voice));
}

uint32_t AudioModule::StartVoice(AudioSource* owner, std::shared_ptr<AudioClip> clip, double start, bool loop,
                                 float volumeScale) {
  const uint32_t id = nextVoice_++;
  // Id 0 is skipped on wrap-around because AudioSource uses 0 for having no voice.
  if (nextVoice_ == 0) nextVoice_ = 1;
  Voice& voice = voices_[id];
  voice.owner = owner;
  voice.clip = std::move(clip);
  voice.loop = loop;
  voice.volumeScale = volumeScale;
  // The clip is dereferenced here, so callers must pass a real one.
  voice.position = std::clamp(start, 0.0, voice.clip->lengthAsDouble());
  TryStart(voice);
  return id;
}

void AudioModule::StopVoice(uint32_t id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  if (it->second.device >= 0) device_->Stop(it->second.device);
  voices_.erase(it);
}

void AudioModule::PauseVoice(uint32_t id, bool paused) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.paused == paused) return;
  Voice& voice = it->second;
  // Recorded even during a hold, since ApplyHold reads it on release to choose which voices
  // resume.
  voice.paused = paused;
  if (held()) return;  // the hold already keeps its channel still, and lets it go on release
  if (paused) {
    if (voice.device >= 0) device_->Pause(voice.device);
  } else if (voice.device >= 0) {
    device_->Resume(voice.device);
  } else {
    TryStart(voice);
  }
}

void AudioModule::SeekVoice(uint32_t id, double time) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  const double length = voice.clip->lengthAsDouble();
  time = std::isfinite(time) ? std::clamp(time, 0.0, length) : 0.0;
  // Unpausing and seeking back to where it paused is the usual case: keep the channel.
  if (std::abs(time - voice.position) < 1e-3) return;
  voice.position = time;
  // The device has no seek call, so the voice is restarted at its new position.
  ReseatVoice(id);
}

void AudioModule::SetVoiceLoop(uint32_t id, bool loop) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.loop == loop) return;
  it->second.loop = loop;
  ReseatVoice(id);
}

void AudioModule::ReseatVoice(uint32_t id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  if (voice.device >= 0) device_->Stop(voice.device);
  // Cleared first because TryStart ignores a voice that still has a handle. For a paused or held
  // voice it does nothing, and the channel is started on unpause or release.
  voice.device = -1;
  TryStart(voice);
}

void AudioModule::RefreshGain(uint32_t id) {
  auto it = voices_.find(id);
  if (it != voices_.end() && it->second.device >= 0) device_->SetGain(it->second.device, ComputeGain(it->second));
}

bool AudioModule::VoicePaused(uint32_t id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.paused;
}

double AudioModule::VoiceTime(uint32_t id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0.0 : it->second.position;
}

float AudioModule::VoiceGain(uint32_t id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return 0.0f;
  return it->second.device >= 0 ? device_->Gain(it->second.device) : ComputeGain(it->second);
}

bool AudioModule::Advance(Voice& voice, double dt) {
  const double length = voice.clip->lengthAsDouble();
  // Position is in clip time: at pitch 2 a 0.016 s frame moves it 0.032 s.
  if (!voice.paused && !held()) voice.position += dt * (voice.owner ? voice.owner->pitch() : 1.0f);
  if (voice.device < 0) TryStart(voice);  // waited for a channel
  // Without a real channel the timeline alone decides the end; otherwise the channel does.
  const bool onTimeline = device_->isNull() || voice.device < 0;
  if (voice.loop) {
    // An empty loop ends at once, as fmod by zero would make the position NaN.
    if (length <= 0.0) return true;
    // In a 2 s clip, position 2.01 wraps to 0.01.
    voice.position = std::fmod(voice.position, length);
    return !onTimeline && !device_->IsSounding(voice.device);
  }
  if (onTimeline) return voice.position >= length - kEndTolerance;
  // The timeline can run ahead of the channel, so the position waits at the clip's end until the
  // sound stops.
  voice.position = std::min(voice.position, length);
  return !device_->IsSounding(voice.device);
}

void AudioModule::PollInput() {
  Engine& engine = Engine::Current();
  // Polled before each frame: from the second on, the first one is out.
  if (openPending_ && engine.time().frameCount > 1) {
    openPending_ = false;
    opening_ = std::async(std::launch::async, &AudioModule::OpenOnWorker, pendingDriver_);
  }
  // A wait of zero seconds only asks whether the worker is done, so the frame never blocks on it.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishOpening();
  const double now = engine.time().unscaledTime;
  const double dt = std::max(0.0, now - lastTime_);
  lastTime_ = now;
  const bool wasHeld = held();
  // The hold is brought up to date before voices advance, so a newly paused app freezes them in
  // this same frame.
  appPaused_ = engine.applicationPaused();
  if (held() != wasHeld) ApplyHold();

  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // The owner is tested first: a voice whose source is gone is retired without advancing.
    if (!voice.owner || Advance(voice, dt)) {
      if (voice.device >= 0) device_->Stop(voice.device);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wobu

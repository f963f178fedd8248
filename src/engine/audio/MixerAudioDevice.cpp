/*
 * Plays clips through SDL_mixer, where a voice number is simply the index of a mixer channel. Open
 * brings up the audio subsystem and the mixer, AddClip decodes each clip once and keeps it by id,
 * and Start picks the samples for the pitch, cuts or rotates them for a mid-clip start and plays
 * them on a free channel. A channel stays reserved from Start until Stop, even after its sound has
 * run out, so the caller must stop every voice it started. Chunks and views are raw pointers that
 * the mixer reads while playing, so channels are halted before their samples are freed.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace wobu {
namespace {

constexpr int kFrequency = 44100;
// 512 frames is about 12 ms: a tap's jump sound must follow the tap closely.
constexpr int kBufferFrames = 512;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kUnitPitch = 100;

// SDL_mixer is one mixer per process.
bool g_mixerOpen = false;

// ALSA prints every failed probe to stderr on a machine without a sound card; the one line we
// log says it all, so stderr is muted while the device opens.
class QuietStderr {
 public:
  QuietStderr() {
    // Our own lines wait meanwhile (the device may open while the game runs on).
    Log::HoldConsole(true);
#if defined(__unix__)
    // Text still buffered belongs to the real stderr, so it goes out before the switch.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Without a saved descriptor stderr could not be restored, so it is then left as it is.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__)
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
#endif
    // Comes last because releasing the hold prints the waiting lines, and stderr must be the real
    // one again by then.
    Log::HoldConsole(false);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// SDL_mixer's volume is a whole number from 0 to 128, so a gain of 0.5 becomes 64 and anything
// above 1 is cut to 128.
int ToMixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Rounds to whole hundredths: 1.5 gives 150, while 1.004 gives 100 and so shares the unpitched
// samples.
int PitchKey(float pitch) { return static_cast<int>(std::lround(pitch * kUnitPitch)); }

// Linear interpolation: cheap, and fine for the small pitch changes effects use.
std::vector<uint8_t> Resample(const Mix_Chunk& base, int channels, double step) {
  const auto* in = reinterpret_cast<const int16_t*>(base.abuf);
  const int64_t frames = base.alen / (2 * channels);
  if (frames <= 0) return {};
  // Counts the output positions that still fall inside the input: 5 frames at step 1.5 give
  // floor(4 / 1.5) + 1 = 3, read at 0, 1.5 and 3.
  const auto outFrames = static_cast<int64_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
  std::vector<uint8_t> bytes(static_cast<size_t>(outFrames * 2 * channels));
  auto* out = reinterpret_cast<int16_t*>(bytes.data());
  for (int64_t i = 0; i < outFrames; ++i) {
    const double x = static_cast<double>(i) * step;
    const auto j = std::min(static_cast<int64_t>(x), frames - 1);
    // The last input frame has no successor, so it is blended with itself.
    const int64_t k = std::min(j + 1, frames - 1);
    const double f = x - static_cast<double>(j);
    for (int c = 0; c < channels; ++c) {
      const double a = in[j * channels + c];
      const double b = in[k * channels + c];
      out[i * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * f));
    }
  }
  return bytes;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const std::string& driver, std::string& error) {
  if (g_mixerOpen) {
    error = "the mixer is already in use";
    return nullptr;
  }
  const char* previousHint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  // Copied because setting the hint below may free the string SDL returned.
  const std::string previous = previousHint ? previousHint : "";
  const bool hadHint = previousHint != nullptr;
  if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  bool opened = false;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
    } else if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      error = Mix_GetError();
      // Undoes the successful SDL_InitSubSystem, which SDL counts per caller.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      opened = true;
    }
  }
  if (!driver.empty()) {
    if (hadHint) {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    } else {
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
  }
  if (!opened) return nullptr;

  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  Uint16 format = 0;
  Mix_QuerySpec(&device->frequency_, &format, &device->outputChannels_);
  // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes; Start relies on it to cut between whole
  // frames.
  device->frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * device->outputChannels_;
  // Resample reads samples as native 16-bit integers, so in any other format every pitch plays the
  // base chunk.
  device->canResample_ = format == AUDIO_S16SYS;
  const char* name = SDL_GetCurrentAudioDriver();
  device->driver_ = name ? name : "?";
  // Sized by what the mixer really allocated, so that an index into channels_ is also a valid
  // mixer channel.
  device->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
  g_mixerOpen = true;
  return device;
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  // Chunks made by Mix_QuickLoad_RAW do not own their samples; freeing one releases only the chunk
  // record, and the vectors or the base chunk release the bytes.
  for (auto& c : channels_) {
    if (c.view) Mix_FreeChunk(c.view);
  }
  for (auto& [id, data] : clips_) {
    for (auto& [key, p] : data.pitched) Mix_FreeChunk(p.chunk);
    Mix_FreeChunk(data.base);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

std::string MixerAudioDevice::description() const {
  return driver_ + " at " + std::to_string(frequency_) + " Hz, " + std::to_string(outputChannels_) + " channels";
}

// Adding a known id again succeeds without decoding. Decoding finishes within the call, so `bytes`
// need not outlive it, and a failed clip leaves no entry for Start to find.
bool MixerAudioDevice::AddClip(const AudioClip& clip, const std::vector<uint8_t>& bytes, std::string& error) {
  if (clips_.count(clip.id())) return true;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  clips_[clip.id()].base = chunk;
  return true;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(ClipData& data, int pitchKey) {
  if (pitchKey == kUnitPitch || !canResample_) return data.base;
  auto it = data.pitched.find(pitchKey);
  if (it != data.pitched.end()) return it->second.chunk;
  Pitched pitched;
  pitched.samples = Resample(*data.base, outputChannels_, static_cast<double>(pitchKey) / kUnitPitch);
  if (pitched.samples.empty()) return data.base;
  pitched.chunk = Mix_QuickLoad_RAW(pitched.samples.data(), static_cast<Uint32>(pitched.samples.size()));
  if (!pitched.chunk) return data.base;
  // The vector's buffer does not move when the record is moved into the map.
  return data.pitched.emplace(pitchKey, std::move(pitched)).first->second.chunk;
}

// Finds a channel that is neither reserved nor playing. When there is none the count doubles, 32
// to 64 to 128 to 256, and the old count is the index of the first new channel. Returns -1 at the
// limit or when the mixer grants no more.
int MixerAudioDevice::FreeChannel() {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i].busy && Mix_Playing(static_cast<int>(i)) == 0) return static_cast<int>(i);
  }
  const int have = static_cast<int>(channels_.size());
  if (have >= kMaxChannels) return -1;
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(have * 2, kMaxChannels))));
  return static_cast<int>(channels_.size()) > have ? have : -1;
}

// Returns the channel as voice, or -1 when the clip was not added or is empty, a one-time start
// lies at or past the end, no channel is free, or the mixer refuses.
int MixerAudioDevice::Start(const AudioClip& clip, double startSeconds, bool loop, float pitch, float gain) {
  auto it = clips_.find(clip.id());
  if (it == clips_.end()) return -1;
  const int key = PitchKey(pitch);
  Mix_Chunk* chunk = ChunkFor(it->second, key);
  const int64_t frames = chunk->alen / frameBytes_;
  // `startSeconds` is clip time at normal speed, and a faster copy holds fewer frames for each
  // such second: at pitch 2 and 44100 Hz it is 22050, so 1 second in is frame 22050 of the copy.
  const double framesPerSecond = static_cast<double>(frequency_) * kUnitPitch / (canResample_ ? key : kUnitPitch);
  const int64_t startFrame = std::clamp<int64_t>(std::llround(startSeconds * framesPerSecond), 0, frames);
  if (frames == 0 || (startFrame >= frames && !loop)) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;

  // Taken only after FreeChannel, whose resize may move the records.
  Channel& c = channels_[static_cast<size_t>(channel)];
  Mix_Chunk* play = chunk;
  // A loop started at or past the end skips this and begins again at frame 0.
  if (startFrame > 0 && startFrame < frames) {
    const size_t cut = static_cast<size_t>(startFrame * frameBytes_);
    if (loop) {
      // Rest of the clip, then its beginning: the loop goes on seamlessly from here.
      c.rotated.assign(chunk->abuf + cut, chunk->abuf + chunk->alen);
      c.rotated.insert(c.rotated.end(), chunk->abuf, chunk->abuf + cut);
      c.view = Mix_QuickLoad_RAW(c.rotated.data(), static_cast<Uint32>(c.rotated.size()));
    } else {
      c.view = Mix_QuickLoad_RAW(chunk->abuf + cut, static_cast<Uint32>(chunk->alen - cut));
    }
    if (!c.view) {
      c.rotated.clear();
      return -1;
    }
    play = c.view;
  }
  // Set before playing, so the first samples are already heard at the right gain.
  Mix_Volume(channel, ToMixVolume(gain));
  if (Mix_PlayChannel(channel, play, loop ? -1 : 0) < 0) {
    Release(channel);
    return -1;
  }
  c.busy = true;
  return channel;
}

// Halts before freeing, as the mixer may still be reading the view. Start also uses this to undo a
// failed play; an unknown voice is ignored.
void MixerAudioDevice::Release(int channel) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  Mix_HaltChannel(channel);
  Channel& c = channels_[static_cast<size_t>(channel)];
  if (c.view) Mix_FreeChunk(c.view);
  c.view = nullptr;
  c.rotated = {};
  c.busy = false;
}

void MixerAudioDevice::Stop(int voice) { Release(voice); }

void MixerAudioDevice::Pause(int voice) {
  if (voice >= 0 && voice < static_cast<int>(channels_.size())) Mix_Pause(voice);
}

void MixerAudioDevice::Resume(int voice) {
  if (voice >= 0 && voice < static_cast<int>(channels_.size())) Mix_Resume(voice);
}

void MixerAudioDevice::SetGain(int voice, float gain) {
  if (voice >= 0 && voice < static_cast<int>(channels_.size())) Mix_Volume(voice, ToMixVolume(gain));
}

// A volume of -1 only asks for the current value. The answer comes in steps of 1/128, so a gain of
// 0.3 is stored as 38 and read back as 0.296875.
float MixerAudioDevice::Gain(int voice) const {
  if (voice < 0 || voice >= static_cast<int>(channels_.size())) return 0.0f;
  return static_cast<float>(Mix_Volume(voice, -1)) / MIX_MAX_VOLUME;
}

// Stays true while paused, since Mix_Playing does not look at pause, and turns false when a
// one-time sound runs out.
bool MixerAudioDevice::IsSounding(int voice) const {
  return voice >= 0 && voice < static_cast<int>(channels_.size()) && channels_[static_cast<size_t>(voice)].busy &&
         Mix_Playing(voice) != 0;
}

}  // namespace wobu

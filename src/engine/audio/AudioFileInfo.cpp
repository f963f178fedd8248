/*
 * Works out format, sample rate, channels and frame count from a sound file's raw bytes. Parse
 * picks a reader by the leading signature: WAV goes through SDL's decoder, Ogg is read by hand
 * from its first page and its last usable one. The readers fill info only once every check has
 * passed, and otherwise return false with a reason in error.
 */
#include "engine/audio/AudioFileInfo.h"

#include <SDL.h>

#include <cstring>

namespace wobu {
namespace {

uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

uint64_t ReadLe64(const uint8_t* p) {
  return static_cast<uint64_t>(ReadLe32(p)) | (static_cast<uint64_t>(ReadLe32(p + 4)) << 32);
}

// The size test comes first, so a probe beyond the end of short or empty data answers false
// instead of reading past it.
bool StartsWith(const std::vector<uint8_t>& bytes, size_t at, const char* text) {
  const size_t n = std::strlen(text);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

bool ParseWav(const std::vector<uint8_t>& bytes, AudioFileInfo& info, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw itself, on failure too, so no path here frees it.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  // Only the format and decoded byte count are needed, so the samples go straight back.
  SDL_FreeWAV(buffer);
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (spec.freq <= 0 || frameBytes <= 0) {
    error = "the WAV header has no sample rate or channels";
    return false;
  }
  info.format = AudioFileFormat::Wav;
  info.frequency = spec.freq;
  info.channels = spec.channels;
  // Bytes become frames: 16-bit stereo has 2 * 2 = 4 bytes a frame, so 176400 bytes are 44100
  // frames.
  info.frames = length / frameBytes;
  return true;
}

// An Ogg page: "OggS", version, flags, granule position, serial, sequence, checksum, segments.
constexpr size_t kOggPageHeader = 27;

bool ParseOgg(const std::vector<uint8_t>& bytes, AudioFileInfo& info, std::string& error) {
  if (bytes.size() < kOggPageHeader || bytes[4] != 0) {
    error = "the Ogg page header is damaged";
    return false;
  }
  const uint32_t serial = ReadLe32(bytes.data() + 14);
  const size_t segments = bytes[26];
  // The segment table has one byte per segment, so with 1 segment the packet starts at 27 + 1 =
  // 28.
  const size_t packet = kOggPageHeader + segments;
  // The first packet is the Vorbis identification header: 1, "vorbis", version, channels, rate.
  if (bytes.size() < packet + 16 || bytes[packet] != 1 || !StartsWith(bytes, packet + 1, "vorbis")) {
    error = "the Ogg stream is not Vorbis";
    return false;
  }
  const int channels = bytes[packet + 11];
  const uint32_t rate = ReadLe32(bytes.data() + packet + 12);
  if (channels <= 0 || rate == 0 || rate > 384000) {
    error = "the Vorbis header has no sample rate or channels";
    return false;
  }
  // The last page of the stream carries the number of samples in its granule position.
  for (size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
    // The scan runs backwards from the last offset where a whole 27-byte header fits, which keeps
    // the reads below in bounds. The serial must match the first page's, so pages of another
    // stream are passed over.
    if (!StartsWith(bytes, at, "OggS") || ReadLe32(bytes.data() + at + 14) != serial) continue;
    const uint64_t granule = ReadLe64(bytes.data() + at + 6);
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    if (granule > (uint64_t{1} << 40)) break;
    info.format = AudioFileFormat::Ogg;
    info.frequency = static_cast<int>(rate);
    info.channels = channels;
    info.frames = static_cast<int64_t>(granule);
    return true;
  }
  error = "the Ogg stream has no page with a sample position";
  return false;
}

}  // namespace

bool AudioFileInfo::Parse(const std::vector<uint8_t>& bytes, AudioFileInfo& info, std::string& error) {
  if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return ParseWav(bytes, info, error);
  if (StartsWith(bytes, 0, "OggS")) return ParseOgg(bytes, info, error);
  error = bytes.empty() ? "the file is empty" : "it is neither a WAV nor an OGG file";
  return false;
}

}  // namespace wobu

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace wobu {

enum class AudioFileFormat { Wav, Ogg };

// Format and length of a sound file, read without a sound device so the null device reports
// the same lengths a real one plays. WAV is checked by decoding it; OGG (Vorbis) by its
// identification header and the position of its last page.
struct AudioFileInfo {
  AudioFileFormat format = AudioFileFormat::Wav;
  int frequency = 0;
  int channels = 0;
  int64_t frames = 0;

  double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }

  // False with a short reason when the bytes are not a WAV or OGG file we can play.
  static bool Parse(const std::vector<uint8_t>& bytes, AudioFileInfo& info, std::string& error);
};

}  // namespace wobu

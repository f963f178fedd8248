#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioFileInfo.h"

namespace wobu {

// A loaded sound. Clips are shared: the audio module caches one per asset path, so every
// source that plays "Sounds/SE/jump" plays the same clip. The samples themselves belong to
// the sound device; the clip is what game code holds and asks about.
class AudioClip {
 public:
  // By asset path, with or without the extension ("Sounds/SE/jump" finds jump.wav or jump.ogg
  // under the asset roots). Cached, failures too: a missing or broken file logs one warning
  // and gives nothing from then on.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // Made by the audio module once the file has been read and handed to the device.
  AudioClip(uint32_t id, std::string path, std::string file, const AudioFileInfo& info);

  // The file's name without folder and extension ("combo_01").
  const std::string& name() const { return name_; }
  // The asset path it was loaded by, and the file it came from.
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }

  float length() const { return static_cast<float>(length_); }
  double lengthAsDouble() const { return length_; }
  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }
  int64_t samples() const { return info_.frames; }
  AudioFileFormat format() const { return info_.format; }
  uint32_t id() const { return id_; }

 private:
  uint32_t id_;
  std::string name_;
  std::string path_;
  std::string file_;
  AudioFileInfo info_;
  double length_;
};

}  // namespace wobu

/*
 * Gives audio tests a world of their own: a temp folder as the only asset root, WAV files
 * generated into it, and a harness with an audio module. SetUp redirects the asset roots before it
 * builds the harness, and TearDown undoes both in reverse. In between, Clip writes and loads a
 * sound and Source puts it on a new game object.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"

namespace wobu::testing {

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side out of each other's folders.
    std::string name = std::string("wobu-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(getpid());
    for (char& c : name) {
      // Parameterised tests have slashes in their names, which would otherwise turn into nested
      // folders.
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV of a quiet 440 Hz tone.
inline std::vector<uint8_t> MakeWav(double seconds, int rate = 44100, int channels = 1) {
  const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
  // Two bytes per sample: 0.5 s of mono at 44100 is 22050 frames and 44100 bytes.
  const uint32_t dataBytes = frames * 2 * static_cast<uint32_t>(channels);
  std::vector<uint8_t> w;
  for (char c : std::string("RIFF")) w.push_back(static_cast<uint8_t>(c));
  // The RIFF size counts what follows this field: the 44-byte header less its first 8 bytes, plus
  // the samples.
  PutLe(w, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(c));
  PutLe(w, 16, 4);
  PutLe(w, 1, 2);
  PutLe(w, static_cast<uint64_t>(channels), 2);
  PutLe(w, static_cast<uint64_t>(rate), 4);
  // Bytes per second, then bytes per frame; for 44100 mono these are 88200 and 2.
  PutLe(w, static_cast<uint64_t>(rate * 2 * channels), 4);
  PutLe(w, static_cast<uint64_t>(2 * channels), 2);
  PutLe(w, 16, 2);
  for (char c : std::string("data")) w.push_back(static_cast<uint8_t>(c));
  PutLe(w, dataBytes, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(3000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate));
    for (int c = 0; c < channels; ++c) PutLe(w, static_cast<uint16_t>(v), 2);
  }
  return w;
}

// A harness with the audio module on the chosen device, and asset roots in a temp folder.
class AudioTest : public ::testing::Test {
 protected:
  explicit AudioTest(AudioModuleOptions options = {AudioDeviceKind::Null, ""}) : options_(std::move(options)) {}

  void SetUp() override {
    savedRoots_ = Paths::AssetRoots();
    Paths::SetAssetRoots({folder_.path().string()});
    harness_ = std::make_unique<Harness>();
    // The engine takes ownership of the module; audio_ only borrows it and is invalid once
    // TearDown resets the harness.
    audio_ = harness_->engine().AddModule(std::make_unique<AudioModule>(options_));
  }

  void TearDown() override {
    harness_.reset();
    Paths::SetAssetRoots(savedRoots_);
  }

  // Writes "Sounds/<name>.wav" of that length and loads it.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    WriteBytes(folder_.path() / "Sounds" / (name + ".wav"), MakeWav(seconds));
    // The load name carries neither the asset root nor the extension. Reusing a name within a test
    // overwrites the earlier file.
    return AudioClip::Load("Sounds/" + name);
  }

  AudioSource* Source(std::shared_ptr<AudioClip> clip, const std::string& name = "Player") {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }

  Harness& h() { return *harness_; }
  double delta() const { return harness_->delta(); }

  // Declared first, so it is destroyed last, after anything that may still use files in it.
  TempFolder folder_;
  AudioModuleOptions options_;
  std::vector<std::string> savedRoots_;
  std::unique_ptr<Harness> harness_;
  AudioModule* audio_ = nullptr;
};

}  // namespace wobu::testing

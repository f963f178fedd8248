/*
 * Builds a clip's metadata and sends loads to the running engine's audio module, which owns the
 * cache.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"

namespace wobu {

// Members initialise in declaration order, so name_ is cut from file before file_ moves the string
// away.
AudioClip::AudioClip(uint32_t id, std::string path, std::string file, const AudioFileInfo& info)
    : id_(id),
      name_(std::filesystem::path(file).stem().string()),
      path_(std::move(path)),
      file_(std::move(file)),
      info_(info),
      length_(info.length()) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  // Without a module the result is null, and only the first such request is logged.
  if (AudioModule* module = AudioModule::Current()) return module->LoadClip(path);
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("There is no audio module, so no sound can be loaded (first asked for: " + path + ").");
  }
  return nullptr;
}

}  // namespace wobu

/*
 * Turns short sound names into resource paths and passes them to the sound manager, and passes
 * vibration requests to the player's setting. It holds no state of its own: "hit" becomes
 * "Sounds/SE/hit", and an empty effect or voice name is dropped before any lookup.
 */
#include "run/controller/RunSound.h"

#include "core/StringFormat.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"

namespace wobu {
namespace {

// Looked up anew at each call and not kept, so callers must handle null.
SoundManager* Sounds() { return SoundManager::ExistsInstance() ? SoundManager::Instance() : nullptr; }

}  // namespace

void RunSound::PlaySE(const std::string& name, int maxCount, float volume) {
  if (name.empty()) return;
  if (SoundManager* s = Sounds()) s->PlaySE(Format("Sounds/SE/{0}", name), maxCount, volume);
}

void RunSound::PlayVoice(const std::string& name, int maxCount, float volume) {
  if (name.empty()) return;
  if (SoundManager* s = Sounds()) s->PlayVoice(Format("Sounds/VOICE/{0}", name), maxCount, volume);
}

void RunSound::PlayMusic(const std::string& name) {
  SoundManager* s = Sounds();
  if (!s) return;
  // Quieter than the effects; a change fades across.
  s->ChangeFadeBGM(SoundManager::BGMFolder + name, 0.6f, 0.7f);
}

bool RunSound::VibrationOn() { return VibrationSetting::IsOn(); }

void RunSound::Vibrate(VibrationType type) { VibrationSetting::Play(type); }

}  // namespace wobu

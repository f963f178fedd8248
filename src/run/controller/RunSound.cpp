#include "run/controller/RunSound.h"

#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "services/device/NativeUtils.h"

namespace wobu {

void RunSound::PlaySE(const std::string& /*name*/, int /*maxCount*/, float /*volume*/) {}

void RunSound::PlayVoice(const std::string& /*name*/, int /*maxCount*/, float /*volume*/) {}

bool RunSound::VibrationOn() {
  return KemriStorageManager::LoadOrDefault<bool>(KemriStorageFilename::Settings_Data, Const::VibrationTag, true);
}

void RunSound::Vibrate(VibrationType type) {
  if (VibrationOn()) NativeUtils::PlayVibration(type);
}

}  // namespace wobu

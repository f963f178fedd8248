/*
 * Asks storage for the vibration switch at each request and passes the pattern to the device only
 * when it is on. A setting that is absent or cannot be read counts as on.
 */
#include "framework/sound/VibrationSetting.h"

#include <exception>

#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "engine/base/Log.h"
#include "services/device/NativeUtils.h"

namespace wobu {

bool VibrationSetting::IsOn() {
  try {
    return KemriStorageManager::LoadOrDefault<bool>(KemriStorageFilename::Settings_Data, Const::VibrationTag, true);
  } catch (const std::exception& e) {
    Log::Warning(std::string("The vibration setting could not be read (") + e.what() + "); it stays on.");
    return true;
  }
}

void VibrationSetting::Play(VibrationType type) {
  if (IsOn()) NativeUtils::PlayVibration(type);
}

}  // namespace wobu

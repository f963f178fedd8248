/*
 * Schedules a separate delayed call for each entry on enabling, so effects may overlap. The path
 * and count are copied into the call beforehand.
 */
#include "framework/sound/PlaySE.h"

#include <string>

#include "core/BehaviourExtensions.h"
#include "framework/sound/SoundManager.h"

namespace wobu {

void PlaySE::OnEnable() {
  for (const SEInfo& info : seInfoArray) {
    std::string path = SoundManager::SEFolder + info.filename;
    const int maxCount = info.maxCount;
    BehaviourExtensions::CallWaitForSeconds(this, info.delay, [path, maxCount] {
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(path, maxCount);
    });
  }
}

}  // namespace wobu

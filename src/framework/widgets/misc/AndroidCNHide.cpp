/*
 * Switches the object off as it is enabled when the platform and the distribution channel both
 * call for it.
 */
#include "framework/widgets/misc/AndroidCNHide.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "services/ads/MarReceive.h"

namespace wobu {

bool AndroidCNHide::Hides() {
  // The && stops at a failed platform test, so the ad service is asked for its channel only on
  // Android.
  return Application::platform() == "Android" && MarReceive::GetInstance().getChannelName() != GlobalChannel;
}

void AndroidCNHide::OnEnable() {
  if (Hides()) gameObject()->SetActive(false);
}

}  // namespace wobu

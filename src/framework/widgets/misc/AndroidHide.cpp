/*
 * Checks the platform name each time the object is enabled and switches the object off on a match.
 */
#include "framework/widgets/misc/AndroidHide.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"

namespace wobu {

bool AndroidHide::Hides() { return Application::platform() == "Android"; }

void AndroidHide::OnEnable() {
  if (Hides()) gameObject()->SetActive(false);
}

}  // namespace wobu

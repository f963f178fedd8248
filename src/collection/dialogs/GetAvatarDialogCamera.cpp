/*
 * Scales the camera's orthographic size by the screen's aspect each frame. A 1080 by 2400 screen
 * gives 2.2222 / 1.7787, about 1.249, so the size becomes about 8.33 instead of 6.67.
 */
#include "collection/dialogs/GetAvatarDialogCamera.h"

#include "engine/platform/Screen.h"

namespace wobu {

float GetAvatarDialogCamera::MagnificationFor(float width, float height) {
  if (width <= 0 || height <= 0) return 1.0f;
  return (height / width) / kReferenceAspect;
}

void GetAvatarDialogCamera::Awake() {
  sizeMagnification = MagnificationFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void GetAvatarDialogCamera::LateUpdate() {
  // The window may have been resized since.
  sizeMagnification = MagnificationFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (targetCamera) targetCamera->SetOrthographicSize(size * sizeMagnification);
}

}  // namespace wobu

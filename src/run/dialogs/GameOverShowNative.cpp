#include "run/dialogs/GameOverShowNative.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {

Rect GameOverShowNative::NativeRect(float left, float top, float right, float bottom, float screenHeight,
                                    bool horizontal) {
  const float w = right - left;
  const float h = std::fabs(bottom - top);
  const float centreY = (top + bottom) * 0.5f;
  // From the top of the screen to the slot's top edge.
  const float y = screenHeight - (h * 0.5f + centreY);
  if (!horizontal) return {left, y, w, h};
  const float height = std::min(h, w);
  const float width = std::min(w, 1.2f * height);
  const float x = w > width ? left + (w - width) * 0.5f : left;
  return {x, y, width, height};
}

Rect GameOverShowNative::NativeRect() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return {};
  // The corners in world space, through the camera (an overlay canvas is in screen pixels).
  const auto corners = rt->GetWorldCorners();
  Vector3 topLeft = corners[1];
  Vector3 bottomRight = corners[3];
  if (Camera* camera = uiCamera.Get()) {
    topLeft = camera->WorldToScreenPoint(topLeft);
    bottomRight = camera->WorldToScreenPoint(bottomRight);
  }
  return NativeRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, static_cast<float>(Screen::height()),
                    horizontal);
}

void GameOverShowNative::ShowNativeAd() {
  HuvrenAdManager& ads = HuvrenAdManager::Instance();
  ads.HideBanner();
  const Rect r = NativeRect();
  ads.ShowNative(r.x, r.y, r.width, r.height);
  shown_ = true;
}

void GameOverShowNative::OnDisable() {
  // The service's card would outlive the screen that asked for it.
  if (shown_) HuvrenAdManager::Instance().HideNative();
  shown_ = false;
}

}  // namespace wobu

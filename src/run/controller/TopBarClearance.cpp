/*
 * Hides a marker while its top edge is above the lower edge of the top bar, and draws it again
 * once it has moved below. Wrap puts the marker under a holder carrying this component; LateUpdate
 * then compares both edges in screen pixels, with y growing upward.
 */
#include "run/controller/TopBarClearance.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

Template TopBarClearance::Wrap(Template marker, Camera* camera, Canvas* canvas, float barHeight, float markerTop) {
  Ref<Camera> cam = camera;
  Ref<Canvas> ui = canvas;
  return Template(marker.name(), [marker, cam, ui, barHeight, markerTop](GameObject& root) {
    marker.Instantiate(root.transform());
    auto* clearance = root.AddComponent<TopBarClearance>();
    clearance->camera = cam;
    clearance->canvas = ui;
    clearance->barHeight = barHeight;
    clearance->markerTop = markerTop;
  });
}

void TopBarClearance::LateUpdate() {
  Transform* marker = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (!marker || !camera || !canvas) return;
  // An overlay canvas lies in screen pixels, letterbox included; the bar sits below a phone's notch.
  const auto* area = static_cast<const RectTransform*>(canvas->transform());
  const Rect safe = Screen::safeArea();
  const float screenTop = std::min(area->worldRect().yMax(), safe.y + safe.height);
  // With the screen top at 1920, a 150-unit bar and a canvas scale of 1.5, the bar ends at 1920 -
  // 225 = 1695; a marker top at 1700 is hidden, one at exactly 1695 is drawn.
  const float barBottom = screenTop - barHeight * canvas->currentScaleFactor();
  const Vector3 top = camera->WorldToScreenPoint(marker->position() + Vector3{0.0f, markerTop, 0.0f});
  const bool hide = top.y > barBottom;
  // The child lookups below run only when the state flips.
  if (hide == hidden_) return;
  hidden_ = hide;
  // Its drawing is switched, not its objects: the marker's own animation keeps those.
  for (Renderer* r : marker->gameObject()->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(!hide);
  for (Canvas* c : marker->gameObject()->GetComponentsInChildren<Canvas>(true)) c->SetEnabled(!hide);
}

}  // namespace wobu

/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle
 * rectangles. Changes to the value go through Set, which clamps, redraws and then, if asked,
 * raises the event. Pointer input takes the way back: UpdateDrag turns a screen point into a
 * fraction of the track and hands it to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace wobu {

// The bounds may be given in either order. NaN becomes min_, since it never equals value_ and Set
// would take it for a change each time.
float Slider::ClampValue(float v) const {
  if (std::isnan(v)) v = min_;
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Needed even when the value stays the same, because its fraction moves: 5 is at 0.5 in 0 to 10
  // but at 0.25 in 0 to 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float clamped = ClampValue(v);
  // Stops here on an equal value, so a listener that sets the same value again does not loop.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::Start() {
  Selectable::Start();
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

// Works through anchors alone. At 0.25 from right to left the fill spans 0.75 to 1 and the handle
// sits at 0.75; on the other axis both stretch over the full parent.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    if (reversed()) {
      (a == 0 ? amin.x : amin.y) = 1.0f - n;
    } else {
      (a == 0 ? amax.x : amax.y) = n;
    }
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    const float at = reversed() ? 1.0f - n : n;
    (a == 0 ? amin.x : amin.y) = at;
    (a == 0 ? amax.x : amax.y) = at;
    handle->SetAnchors(amin, amax);
  }
}

RectTransform* Slider::trackRect() const {
  if (RectTransform* h = handleRect.Get())
    if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
  if (RectTransform* f = fillRect.Get())
    if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
  return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* track = trackRect();
  if (!track) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, e.pressEventCamera(), local)) return;
  local -= offset_;
  const Rect r = track->rect();
  const int a = axis();
  const float length = a == 0 ? r.width : r.height;
  if (length <= 0) return;
  // With a track 200 wide starting at x = -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25
  // when reversed.
  float t = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / length);
  if (reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsActive() || !IsInteractable()) return;
  Selectable::OnPointerDown(e);
  // Cleared on each press, so a press on the bare track puts the value right under the pointer.
  offset_ = {};
  RectTransform* handle = handleRect.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.pressEventCamera())) {
    // Grabbing the handle keeps it where it was grabbed.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local))
      offset_ = local - handle->rect().center();
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(e);
}

}  // namespace wobu

/*
 * Moves a content rectangle inside a view in response to drags, leftover velocity and requests for
 * a normalized position. UpdateBounds measures both rectangles in the view's local space, and
 * CalculateOffset uses those cached bounds to tell how far content must move back to close a gap,
 * so they have to be fresh before it runs. Drag handlers place the content relative to where the
 * drag began. LateUpdate derives a velocity from that movement, glides or springs once the drag is
 * over, and reports changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace wobu {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring toward `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // A step that would pass the target ends on it with zero velocity, so the spring doesn't swing
  // to the other side.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

// How far an elastic content moves when pulled `overStretching` past its end.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but doesn't reach it. With a view of 200, a pull of 100 gives
  // (1 - 1 / 1.275) * 200, about 43.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::Start() {
  // The viewport (set by now) clips its content, for drawing and for the ray cast.
  if (RectTransform* v = viewRect())
    if (!v->gameObject()->GetComponent<RectMask2D>()) v->gameObject()->AddComponent<RectMask2D>();
}

// Makes the first LateUpdate after enabling record the state without invoking onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  // Ends the drag and the glide, so neither resumes when the component is enabled again.
  dragging_ = false;
  velocity_ = {};
}

// LateUpdate and the normalized position methods call this before they measure; the drag handlers
// measure without it.
void ScrollRect::EnsureLayout() const {
  if (Canvas* c = gameObject()->GetComponentInParent<Canvas>()) c->Refresh();
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
  const RectTransform* view = viewRect();
  const RectTransform* c = content.Get();
  if (!view || !c) return {};
  const auto corners = c->GetWorldCorners();
  // Starts inverted, so the first corner replaces both ends. Using all four corners covers content
  // that is rotated or scaled against the view.
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const Vector3& w : corners) {
    const Vector3 l = view->InverseTransformPoint(w);
    b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
    b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
  }
  return b;
}

void ScrollRect::UpdateBounds() const {
  const RectTransform* view = viewRect();
  if (!view) return;
  const Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  const RectTransform* c = content.Get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  contentBounds_ = ContentBoundsInView();
  // Content smaller than the view behaves as if it were as large, placed by its pivot.
  Vector2 size = contentBounds_.size();
  Vector2 center = contentBounds_.center();
  const Vector2 excess = viewBounds_.size() - size;
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (At(excess, axis) > 0) {
      // Take a view from -100 to 100 and content 100 high at its top with pivot 1: the centre
      // moves from 50 down by 100 * 0.5 to 0, and the padded bounds equal the view, so no gap is
      // seen.
      At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds_.size(), axis);
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  // Works on copies, so a planned move can be tested without touching the cached bounds.
  Vector2 min = contentBounds_.min;
  Vector2 max = contentBounds_.max;
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    At(min, axis) += At(delta, axis);
    At(max, axis) += At(delta, axis);
    const float maxOffset = At(viewBounds_.max, axis) - At(max, axis);
    const float minOffset = At(viewBounds_.min, axis) - At(min, axis);
    if (axis == 0) {
      // The content's left edge lies inside the view. With the view starting at -100 and the
      // content at -80, the offset is -20, which pulls it back to the edge. The small tolerance
      // keeps rounding errors from counting as a gap.
      if (minOffset < -0.001f) {
        offset.x = minOffset;
      } else if (maxOffset > 0.001f) {
        offset.x = maxOffset;
      }
    } else {
      if (maxOffset > 0.001f) {
        offset.y = maxOffset;
      } else if (minOffset < -0.001f) {
        offset.y = minOffset;
      }
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // A locked axis keeps its present value, whatever the caller worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) {
    c->SetAnchoredPosition(position);
    // Later steps, such as the change check in LateUpdate, read the bounds again and must see the
    // moved content.
    UpdateBounds();
  }
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // At rest inside the ends, or while dragged, there is nothing to animate. A zero time step is
  // skipped too.
  if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{})) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        // Spring back inside the ends.
        float speed = At(velocity_, axis);
        // The offset is the distance back to the nearest end, so the spring's target is the
        // present position plus the offset.
        At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                                        speed, elasticity, dt);
        // Cuts off the slow tail of the motion at less than one unit per second.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second. Raising it to dt makes the
        // slowdown independent of the frame rate: two half steps multiply to the same factor as
        // one full step.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The cached bounds still belong to the present position, so the planned move is passed as a
      // delta and corrected before it is applied.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the position from the previous LateUpdate, so this has to come
    // before the snapshot below is renewed.
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends rather than replaces, so one jerky frame doesn't set the release speed: at dt = 0.02
    // the new value counts for 20 percent.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    // Taken after the listeners ran, so the snapshot includes scrolling they did through
    // SetNormalizedPosition.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
  }
}

// Stops a glide still under way before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // The result of the conversion is ignored, so this zero is the defined start value for a null
  // view.
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Measured from the start of the drag rather than added up per event, so the content doesn't
  // drift away from the pointer.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content at its end; this gives back a damped part of the
    // pull. An offset of -100 in a view of 200 leaves it about 43 past the end.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

float ScrollRect::horizontalNormalizedPosition() const {
  EnsureLayout();
  UpdateBounds();
  const float c = contentBounds_.size().x, v = viewBounds_.size().x;
  // With nothing hidden there is no range to divide by, so the answer is just one end or the
  // other.
  if (c <= v || Mathf::Approximately(c, v)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  return (viewBounds_.min.x - contentBounds_.min.x) / (c - v);
}

float ScrollRect::verticalNormalizedPosition() const {
  EnsureLayout();
  UpdateBounds();
  const float c = contentBounds_.size().y, v = viewBounds_.size().y;
  if (c <= v || Mathf::Approximately(c, v)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  // 0 shows the bottom of the content and 1 the top. Content 500 high in a view of 200, starting
  // 150 below the view, gives 150 / 300 = 0.5.
  return (viewBounds_.min.y - contentBounds_.min.y) / (c - v);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  // One axis at a time: the first call may move the content, and the second measures again before
  // it moves the other axis.
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  EnsureLayout();
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // The inverse of the getters: with the view starting at -100, 300 hidden and a value of 0.5, the
  // content has to start at -250.
  const float contentMin = At(viewBounds_.min, axis) - value * hidden;
  // Content bounds are in the view's space; the content moves in its parent's, which is the view
  // in the usual set-up (viewport > content).
  const float shift = contentMin - At(contentBounds_.min, axis);
  Vector2 anchored = c->anchoredPosition();
  if (std::fabs(shift) > 0.01f) {
    At(anchored, axis) += shift;
    // Set directly, so the horizontal and vertical switches don't hold back a scroll requested by
    // code.
    c->SetAnchoredPosition(anchored);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

}  // namespace wobu

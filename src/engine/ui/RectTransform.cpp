/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a cached
 * rectangle. The setters store new values and call Apply, which places the object relative to its
 * parent's cached rectangle and, if its own rectangle changed, applies the children that are UI
 * rectangles. A parent therefore has to be up to date before its children are applied. Position
 * changes from outside travel the other way, through OnTransformChanged into the anchored
 * position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"

namespace wobu {

const RectTransform* RectTransform::parentRectTransform() const {
  // A separate flag is needed because null is a valid cached answer: the parent may be missing or
  // not a UI rectangle.
  if (!parentKnown_) {
    parentRect_ = dynamic_cast<const RectTransform*>(parent());
    parentKnown_ = true;
  }
  return parentRect_;
}

Rect RectTransform::parentRect() const {
  if (const RectTransform* p = parentRectTransform()) return p->rect();
  return {};
}

Rect RectTransform::ComputeRect() const {
  const Rect pr = parentRect();
  // In a parent 400 wide, anchors at 0.25 and 0.75 span 200; a size delta of 20 makes the width
  // 220, and a pivot of 0.5 puts the left edge at -110.
  const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The point between the anchors, weighted by the pivot, in the parent's local space. That space
// has its origin at the parent's pivot, so the parent's x and y are added: a centred parent 400
// wide has its left edge at -200, not 0.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Apply();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower left corner and keeps the upper right one. With a pivot of 0.5, an offset of
  // 10 shrinks the size by 10 and moves the pivot by 5, so offsetMax stays the same.
  const Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
  Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // offsetMin = anchoredPosition - sizeDelta * pivot must equal (left, bottom).
  anchoredPosition_ = Vector2{left, bottom} + Vector2::Scale(sizeDelta_, pivot_);
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Rect pr = parentRect();
  Vector2 sd = sizeDelta_;
  if (i == 0) {
    // The size delta only holds what the anchors don't span: a width of 300 under anchors
    // stretched over a parent of 400 needs -100.
    sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
  if (vertical) {
    amin.y = amax.y = anchor;
    sd.y = size;
    // The anchored position refers to the pivot, not the edge. From the top with inset 20, size
    // 100 and pivot 0.5 it becomes -20 - 50 = -70, so the pivot sits 70 below the parent's top.
    ap.y = fromEnd ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  } else {
    amin.x = amax.x = anchor;
    sd.x = size;
    ap.x = fromEnd ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  }
  // A layout that repeats the same placement stops here and sets off no further work.
  if (amin == anchorMin_ && amax == anchorMax_ && sd == sizeDelta_ && ap == anchoredPosition_) return;
  anchorMin_ = amin;
  anchorMax_ = amax;
  sizeDelta_ = sd;
  anchoredPosition_ = ap;
  Apply();
}

void RectTransform::Apply() {
  if (!drivenByCanvas_) {
    const Vector2 ref = AnchorReference(parentRect());
    const Vector3 current = localPosition();
    const Vector3 wanted{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, current.z};
    if (!(wanted == current)) {
      // Marks the move as our own, so that OnTransformChanged doesn't derive the anchored position
      // back from it.
      applying_ = true;
      SetLocalPosition(wanted);
      applying_ = false;
    }
  }
  // Runs even when the position stayed the same or is driven by a canvas, since the size may have
  // changed.
  ApplyChildren();
}

void RectTransform::ApplyChildren() {
  const Rect now = ComputeRect();
  // Children are placed in this rectangle's local space, so a mere move needs no work below. A
  // pivot change does, because it shifts the rectangle's origin.
  if (now == rect_) return;
  // Must be stored before the loop: each child reads it through parentRect() while it is applied.
  rect_ = now;
  GameObject* go = gameObject();
  if (!go) return;
  for (size_t i = 0; i < go->children().size(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(go->children()[i]->transform())) child->Apply();
}

void RectTransform::OnTransformChanged() {
  if (applying_ || drivenByCanvas_) return;
  // Someone placed the object directly: the anchored position follows.
  const Vector2 ref = AnchorReference(parentRect());
  const Vector3 p = localPosition();
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
}

void RectTransform::OnTransformParentChanged() {
  // Keep the anchored values in the new parent; a world-position-keeping SetParent moves the
  // anchored position afterwards through OnTransformChanged.
  parentKnown_ = false;
  Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (Vector3& v : c) v = m.MultiplyPoint(v);
  return c;
}

Rect RectTransform::worldRect() const {
  const auto c = GetWorldCorners();
  // Starting from a real corner and widening over all four keeps the box right when the rectangle
  // is rotated or mirrored.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // The point's own z is replaced by that of this object, so the test ignores the depth the caller
  // passes.
  const Vector3 local = InverseTransformPoint({world.x, world.y, localToWorldMatrix().GetPosition().z});
  const Rect r = rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace wobu

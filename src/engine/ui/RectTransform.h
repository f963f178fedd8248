#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace wobu {

// The transform of a UI element: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent, origin bottom left), a pivot (fraction of itself), an anchored
// position (pivot relative to the anchor reference point) and a size delta (size beyond what the
// anchors span). The local position follows from these and the parent's rectangle; when the
// parent's rectangle changes, the children are placed again at once. Setting the local or world
// position directly (a tween, say) moves the anchored position along.
//
// Create UI objects with GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent).
class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Offsets of the lower left and upper right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Stretches over the whole parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Sets the size along one axis so the rectangle is `size` wide (or high), whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it and `size` long along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space (pivot at the origin).
  Rect rect() const { return rect_; }
  Vector2 size() const { return rect().size(); }
  // Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // The axis-aligned world box around the corners.
  Rect worldRect() const;
  // Whether a world point (its x, y) falls inside the rectangle.
  bool ContainsWorldPoint(Vector3 world) const;

  // The parent's rectangle (a zero rectangle at the origin when the parent is not a UI rectangle).
  Rect parentRect() const;

  // Places this rectangle (and, if its size changed, its children) again from its anchors.
  void Apply();

  // For a canvas that sizes and places its own rectangle: anchored values stop following direct
  // position changes.
  void SetDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
  bool drivenByCanvas() const { return drivenByCanvas_; }

  void OnTransformParentChanged() override;

 protected:
  void OnTransformChanged() override;

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  Rect ComputeRect() const;
  const RectTransform* parentRectTransform() const;
  void ApplyChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // Kept up to date by Apply: own changes and the parent's (which pass theirs down) both come here.
  Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  bool applying_ = false;
  // The parent as a UI rectangle, looked up once per parent.
  mutable const RectTransform* parentRect_ = nullptr;
  mutable bool parentKnown_ = false;
  bool drivenByCanvas_ = false;
};

}  // namespace wobu

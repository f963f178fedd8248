#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

#include "engine/object/Component.h"

namespace wobu {

class RectTransform;

// A view on a larger `content`, moved by dragging. The `viewport` (the scroll rect's own
// rectangle when empty) clips what is drawn and hit. Elastic movement lets the content be pulled
// past its ends and springs it back; clamped stops it at the ends. Released with speed, the content
// keeps going with `velocity` (units per second), slowed by `decelerationRate` per second
// (0.135: the speed falls to 13.5 % in a second). Time is real time, so a paused game still
// scrolls. normalizedPosition is (0, 0) at the bottom left, (1, 1) at the top right.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Raised with normalizedPosition whenever the content moved.
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  RectTransform* viewRect() const;

 protected:
  void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds() const;
  Bounds ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedPosition(float value, int axis);
  void EnsureLayout() const;

  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_{};
  Vector2 contentStartPosition_{};
  mutable Bounds viewBounds_{};
  mutable Bounds contentBounds_{};
  Bounds prevViewBounds_{};
  Bounds prevContentBounds_{};
  Vector2 prevPosition_{};
  bool hasPrev_ = false;
};

}  // namespace wobu

/*
 * Turns a fraction into the size of a rectangle. The base class only stores the value and runs
 * animations, while a subclass overrides UpdateGauge to call Fill with its axis, so an animation
 * step reaches the rectangle through that virtual call.
 */
#include "run/widgets/GaugeParent.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

float GaugeParent::DrawnFraction(float p) { return p > 0.0f ? std::min(1.0f, p) : 0.0f; }

void GaugeParent::TakeSize(int axis) {
  // A negative gaugeSize means not measured yet. It is measured once because Fill resizes the same
  // rectangle, and a later reading would take a partly filled size as full.
  if (gaugeSize >= 0.0f || !gauge) return;
  gaugeSize = axis == 0 ? gauge->rect().width : gauge->rect().height;
  localPosition = gauge->localPosition();
}

void GaugeParent::Fill(int axis, float p) {
  TakeSize(axis);
  // The qualified name stores the value without virtual dispatch, which would lead from a subclass
  // back into Fill without end.
  GaugeParent::UpdateGauge(p);
  if (!gauge) return;
  gauge->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                   gaugeSize * DrawnFraction(p));
  gauge->SetLocalPosition(localPosition);
}

void GaugeParent::Initialize(float p) {
  gaugeSequence.Stop();
  UpdateGauge(p);
}

void GaugeParent::UpdateGauge(float p) { percentage = p; }

void GaugeParent::GaugeAnimation(float toPercentage, float duration) {
  GaugeAnimation(percentage, toPercentage, duration);
}

void GaugeParent::GaugeAnimation(float fromPercentage, float toPercentage, float duration) {
  if (!gameObject()->activeInHierarchy()) {
    UpdateGauge(toPercentage);
    return;
  }
  gaugeSequence.Stop();
  Ref<GaugeParent> self = this;
  gaugeSequence = BehaviourExtensions::CallLerpSmooth(this, duration, [self, fromPercentage, toPercentage](float t) {
    if (self) self->UpdateGauge(t >= 1.0f ? toPercentage : fromPercentage + (toPercentage - fromPercentage) * t);
  });
}

}  // namespace wobu

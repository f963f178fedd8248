#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class RectTransform;

// A progress gauge: the `gauge` rectangle is stretched to a fraction of its full size, taken from
// the rectangle the first time the gauge is used. GaugeX fills along the width, GaugeY along the
// height; put the rectangle's pivot on the side the fill grows from (left, bottom). Event screens,
// the collection, the mission select and the gravity game-over panel use it.
//
//   auto* gauge = frame->AddComponent<GaugeX>();
//   gauge->gauge = fill;                  // the bar, at its full width
//   gauge->Initialize(0.25f);             // a quarter at once
//   gauge->GaugeAnimation(0.75f, 0.6f);   // eases on to three quarters
//
// `percentage` keeps what was asked (1.5 stays 1.5) while the bar never draws beyond full or
// below empty. An animation runs on the smoothed game time and ends exactly on its target; a gauge
// not active in the scene takes the target at once.
class GaugeParent : public Behaviour {
 public:
  Ref<RectTransform> gauge;
  float gaugeSize = -1.0f;
  SequenceHandle gaugeSequence;
  float percentage = 0.0f;
  Vector3 localPosition{};

  // Stops a running animation and shows `p`.
  virtual void Initialize(float p);
  // Shows `p` now.
  virtual void UpdateGauge(float p);
  void GaugeAnimation(float toPercentage, float duration);
  void GaugeAnimation(float fromPercentage, float toPercentage, float duration);
  bool IsAnimating() const { return gaugeSequence.IsRunning(); }

  // The drawn fraction of `p`: 0..1 (a NaN draws empty).
  static float DrawnFraction(float p);

 protected:
  // GaugeX and GaugeY: the full size along their axis (taken once), then the fill.
  void TakeSize(int axis);
  void Fill(int axis, float p);
};

}  // namespace wobu

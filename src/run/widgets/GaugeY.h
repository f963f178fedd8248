#pragma once
#include "run/widgets/GaugeParent.h"

namespace wobu {

// A gauge that fills along its rectangle's height (the other side stays as it is).
class GaugeY : public GaugeParent {
 public:
  void Initialize(float p) override {
    TakeSize(1);
    GaugeParent::Initialize(p);
  }
  void UpdateGauge(float p) override { Fill(1, p); }
};

}  // namespace wobu

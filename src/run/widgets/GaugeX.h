#pragma once
#include "run/widgets/GaugeParent.h"

namespace wobu {

// A gauge that fills along its rectangle's width (the other side stays as it is).
class GaugeX : public GaugeParent {
 public:
  void Initialize(float p) override {
    TakeSize(0);
    GaugeParent::Initialize(p);
  }
  void UpdateGauge(float p) override { Fill(0, p); }
};

}  // namespace wobu

#pragma once
#include "engine/ui/LayoutGroup.h"

namespace wobu {

class RectTransform;

// A row or a column of children with `spacing` between them. With childControlWidth/Height the
// group sizes its children (from their layout elements); with childForceExpand the spare room is
// shared out among them (as size when controlled, else as equal slots they are aligned in).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void SetLayout() override;

  float minWidth() const override { return Calc(0).min; }
  float preferredWidth() const override { return Calc(0).preferred; }
  float flexibleWidth() const override { return Calc(0).flexible; }
  float minHeight() const override { return Calc(1).min; }
  float preferredHeight() const override { return Calc(1).preferred; }
  float flexibleHeight() const override { return Calc(1).flexible; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Totals {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
  };
  Totals Calc(int axis) const;
  void ChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  void SetChildrenAlongAxis(int axis);
  bool vertical_;
};

}  // namespace wobu

#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace wobu {

// Children in cells of `cellSize`, filled row by row (or column by column) from `startCorner`.
// The number of columns follows the width, or is fixed by `constraint` (pages and stage grids
// use a fixed column count).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;

  float minWidth() const override;
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override;
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

  // Columns and rows for `count` children in the current rectangle.
  void CellCounts(int count, int& columns, int& rows) const;

 private:
  int Columns(bool preferred, int count) const;
  int Rows(int count) const;
};

}  // namespace wobu

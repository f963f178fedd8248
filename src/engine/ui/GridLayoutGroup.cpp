/*
 * Places children in equal cells and reports the size such a grid needs. The size getters turn a
 * child count into columns or rows and then into lengths, while SetLayout asks CellCounts how many
 * cells the current rectangle holds and positions each child by its index. Flexible heights are
 * read from the current width, so the width has to be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {
// Rounds up: 7 children in rows of 3 need (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

int GridLayoutGroup::Columns(bool preferred, int count) const {
  const int n = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::FixedColumnCount: return n;
    case Constraint::FixedRowCount: return CeilDiv(count, n);
    case Constraint::Flexible: break;
  }
  // The preferred width aims at a roughly square block, 10 children giving ceil(3.16) = 4 columns;
  // the minimum is a single column.
  return preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))) : 1;
}

int GridLayoutGroup::Rows(int count) const {
  const int n = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::FixedColumnCount: return CeilDiv(count, n);
    case Constraint::FixedRowCount: return n;
    case Constraint::Flexible: break;
  }
  int columns, rows;
  CellCounts(count, columns, rows);
  return CeilDiv(count, std::max(columns, 1));
}

float GridLayoutGroup::minWidth() const {
  const int c = Columns(false, static_cast<int>(rectChildren().size()));
  // The product counts a gap after the last column too, so one is taken off: 3 cells of 100 with
  // gaps of 10 give 330 - 10 = 320, plus padding.
  return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(c) - (c > 0 ? spacing.x : 0);
}

float GridLayoutGroup::preferredWidth() const {
  const int c = Columns(true, static_cast<int>(rectChildren().size()));
  return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(c) - (c > 0 ? spacing.x : 0);
}

float GridLayoutGroup::minHeight() const {
  const int r = Rows(static_cast<int>(rectChildren().size()));
  return padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(r) - (r > 0 ? spacing.y : 0);
}

float GridLayoutGroup::preferredHeight() const { return minHeight(); }

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  const int n = std::max(constraintCount, 1);
  auto fit = [](float space, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, hence the extra gap in the space: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that fits
    // exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = n;
      rows = std::max(1, CeilDiv(count, n));
      return;
    case Constraint::FixedRowCount:
      rows = n;
      columns = std::max(1, CeilDiv(count, n));
      return;
    case Constraint::Flexible:
      columns = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
      rows = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
      return;
  }
}

void GridLayoutGroup::SetLayout() {
  const auto children = rectChildren();
  const int count = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1, which an empty group would not give.
  if (count == 0) return;
  int columns, rows;
  CellCounts(count, columns, rows);
  // The corner's value splits into a right bit and a lower bit: LowerLeft, 2, gives cornerX 0 and
  // cornerY 1.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = columns;
    // Only occupied cells count towards the aligned block: 3 children where 5 columns fit make a
    // block 3 wide.
    actualX = std::clamp(columns, 1, count);
    actualY = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = rows;
    actualY = std::clamp(rows, 1, count);
    actualX = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
  }
  const float requiredX = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
  const float requiredY = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
  const float startX = GetStartOffset(0, requiredX);
  const float startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the occupied block: of 3 columns, the first child goes to 3 - 1 - 0 = 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x),
                      cellSize.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y),
                      cellSize.y);
  }
}

}  // namespace wobu

/*
 * Joins dragging to paging: a press halts a running snap, ScrollRect handles the drag, and the
 * release picks a page for ChangePage to ease to.
 */
#include "framework/widgets/scroll/PageScrollRect.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

namespace wobu {

void PageScrollRect::Start() {
  ScrollRect::Start();
  SetUpPaging();
}

void PageScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  StopMove();
  ScrollRect::OnInitializePotentialDrag(eventData);
}

int PageScrollRect::PageAfterDrag(float contentX, float lastDeltaX) const {
  if (!(pageWidth > 0.0f)) return prevPageIndex;
  // Halves go to the even page, as the engine rounds.
  int page = static_cast<int>(std::nearbyint(-(contentX / pageWidth)));
  // With width 400, start page 1 and content at -430, rounding gives 1; a last step of -8 then
  // turns to 2. ChangePage clamps the result.
  if (page == prevPageIndex && std::fabs(lastDeltaX) >= flickDistance) page -= lastDeltaX > 0.0f ? 1 : -1;
  return page;
}

void PageScrollRect::OnEndDrag(PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  StopMovement();
  ChangePage(PageAfterDrag(ContentX(), eventData.delta.x));
}

}  // namespace wobu

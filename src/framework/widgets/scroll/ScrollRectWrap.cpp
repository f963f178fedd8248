/*
 * Raises a flag when a drag begins and clears it at the end; movement in between changes nothing.
 */
#include "framework/widgets/scroll/ScrollRectWrap.h"

namespace wobu {

void ScrollRectWrap::OnBeginDrag(PointerEventData&) { isScroll = true; }
void ScrollRectWrap::OnDrag(PointerEventData&) {}
void ScrollRectWrap::OnEndDrag(PointerEventData&) { isScroll = false; }

}  // namespace wobu

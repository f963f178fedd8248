#pragma once
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace wobu {

// Tells whether the scroll view on its object is being dragged: `isScroll` is true from the
// drag's begin to its end (a button in the list can ignore the release of a drag).
class ScrollRectWrap : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool isScroll = false;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDisable() override { isScroll = false; }
};

}  // namespace wobu

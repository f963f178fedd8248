#pragma once
#include "engine/ui/ScrollRect.h"
#include "framework/widgets/scroll/PageView.h"

namespace wobu {

// A page view the player drags (the collection browser's pages): a horizontal ScrollRect whose
// content snaps to the nearest page when the drag ends. A quick flick (the last drag step at
// least `flickDistance` pixels) that would leave the view on the page it started from turns
// exactly one page in the flick's direction. A press on the view stops a snap in progress.
//
//   auto* pages = view->AddComponent<PageScrollRect>();
//   pages->content = grid;                       // a GridLayoutGroup, one cell per page
//   pages->prevButton = prev; pages->nextButton = next;
//   pages->onPageChanged.AddListener([](int page) { ... });
//
// Set the fields before the view starts: paging is set up in Start.
class PageScrollRect : public ScrollRect, public PageView {
 public:
  static constexpr float flickDistance = 5.0f;

  PageScrollRect() { vertical = false; }

  void Start() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  // The page a drag that ended at the content's x with a last step of `lastDeltaX` turns to.
  int PageAfterDrag(float contentX, float lastDeltaX) const;

 protected:
  RectTransform* pageContent() const override { return content.Get(); }
  RectTransform* pageView() const override { return viewRect(); }
  Component* pageOwner() override { return this; }
  // The snap owns the strip: no inertia or spring of the scroll view pulls it off the page.
  void SetContentX(float x) override {
    StopMovement();
    PageView::SetContentX(x);
  }
};

}  // namespace wobu

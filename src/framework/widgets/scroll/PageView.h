#pragma once
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

class Button;
class Component;
class RectTransform;

// The paging the two page views share (PageScrollRect, dragged; OnlyPageScrollRect, driven by its
// buttons): a horizontal strip of pages, the `content`'s children, one `pageWidth` apart (the
// content's grid cell width plus spacing; the view's width without a grid). Page i shows when the
// content's x is -pageWidth * i.
//
//   ChangePage(i)           eases there (t squared) over `duration` seconds of real time per page
//                           travelled; at the end the buttons follow and onPageChanged(i) is
//                           raised. When the strip already stands there nothing moves and nothing
//                           is raised (a drag that springs back to its page does move, and tells).
//   ImmediateChangePage(i)  jumps there, without the event.
//
// `prevPageIndex` is the page asked for last (set at once), `prevPageIndexLate` the page reached
// last. The previous button shows only past the first page and the next button only before the
// last; they turn one page from the page reached.
class PageView {
 public:
  float duration = 0.2f;
  Ref<Button> prevButton;
  Ref<Button> nextButton;
  UIEvent<int> onPageChanged;
  float pageWidth = 0.0f;
  int prevPageIndex = 0;
  int prevPageIndexLate = 0;

  virtual ~PageView() = default;

  void ChangePage(int index);
  void ImmediateChangePage(int index);
  int pageCount() const;
  bool IsMoving() const { return moveSequence_.IsRunning(); }
  // Ends a running move where it is (a press on the view does this).
  void StopMove() { moveSequence_.Stop(); }

 protected:
  // Takes the page width and wires the buttons; call once the content is set (Start).
  void SetUpPaging();
  virtual RectTransform* pageContent() const = 0;
  virtual RectTransform* pageView() const = 0;
  // The component that owns the page move.
  virtual Component* pageOwner() = 0;
  int ClampPage(int index) const;
  float ContentX() const;
  // Places the strip (a dragged view also drops its own momentum here).
  virtual void SetContentX(float x);
  void UpdateButtons(int index);

 private:
  void Arrive(int index);
  SequenceHandle moveSequence_;
  bool wired_ = false;
};

}  // namespace wobu

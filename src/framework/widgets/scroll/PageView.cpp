/*
 * Moves a strip of equally spaced pages and tracks two indices: the requested page changes at
 * once, the reached page only in Arrive. SetUpPaging must come first, as it supplies the width
 * that page positions are computed from. ChangePage then starts a timed move that ends by updating
 * the buttons and raising the event.
 */
#include "framework/widgets/scroll/PageView.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

int PageView::pageCount() const {
  const RectTransform* content = pageContent();
  return content ? content->childCount() : 0;
}

// The inner max keeps the upper bound at 0 for an empty strip; std::clamp needs it not to be below
// the lower one.
int PageView::ClampPage(int index) const { return std::clamp(index, 0, std::max(0, pageCount() - 1)); }

float PageView::ContentX() const {
  const RectTransform* content = pageContent();
  return content ? content->anchoredPosition().x : 0.0f;
}

void PageView::SetContentX(float x) {
  RectTransform* content = pageContent();
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  p.x = x;
  content->SetAnchoredPosition(p);
}

void PageView::SetUpPaging() {
  RectTransform* content = pageContent();
  if (const auto* grid = content ? content->gameObject()->GetComponent<GridLayoutGroup>() : nullptr) {
    // Cells 300 wide with spacing 20 put pages 320 apart, so page 2 sits at x = -640.
    pageWidth = grid->cellSize.x + grid->spacing.x;
  } else if (const RectTransform* view = pageView()) {
    pageWidth = view->rect().width;
  }
  UpdateButtons(prevPageIndexLate);
  // A repeated call refreshes the width and buttons but does not add the click listeners again.
  if (wired_) return;
  wired_ = true;
  Ref<Component> owner = pageOwner();
  auto turn = [this, owner](int step) {
    // Steps count from the page reached, so a second click during a move asks for the same page,
    // not one further.
    if (owner) ChangePage(prevPageIndexLate + step);
  };
  if (prevButton) prevButton->onClick.AddListener([turn] { turn(-1); });
  if (nextButton) nextButton->onClick.AddListener([turn] { turn(+1); });
}

void PageView::UpdateButtons(int index) {
  if (prevButton) prevButton->gameObject()->SetActive(index > 0);
  if (nextButton) nextButton->gameObject()->SetActive(index < pageCount() - 1);
}

void PageView::Arrive(int index) {
  prevPageIndexLate = index;
  UpdateButtons(index);
}

void PageView::ChangePage(int index) {
  index = ClampPage(index);
  prevPageIndex = index;
  const float destination = -pageWidth * static_cast<float>(index);
  const float from = ContentX();
  if (std::fabs(from - destination) < 0.01f) {
    // Already there: nothing moves and nothing is announced.
    moveSequence_.Stop();
    SetContentX(destination);
    Arrive(index);
    return;
  }
  moveSequence_.Stop();
  Component* owner = pageOwner();
  // Time grows with distance: at 0.2 seconds a page, 2.5 pages take 0.5 seconds. Without a width
  // the move counts as one page, avoiding a division by zero.
  const float pages = pageWidth > 0.0f ? std::fabs(destination - from) / pageWidth : 1.0f;
  Ref<Component> alive = owner;
  moveSequence_ = BehaviourExtensions::CallLerpRealtime(
      owner, duration * pages,
      [this, alive, from, destination](float t) {
        // Halfway through the time a quarter of the way is covered; the end writes the destination
        // itself, free of rounding.
        if (alive) SetContentX(t >= 1.0f ? destination : from + (destination - from) * t * t);
      },
      [this, alive, index] {
        if (!alive) return;
        Arrive(index);
        onPageChanged.Invoke(index);
      });
}

void PageView::ImmediateChangePage(int index) {
  index = ClampPage(index);
  // A move left running would overwrite the jump at its next step.
  moveSequence_.Stop();
  SetContentX(-pageWidth * static_cast<float>(index));
  prevPageIndex = index;
  Arrive(index);
}

}  // namespace wobu

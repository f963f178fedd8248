// The page views: snapping after drags and flicks, turning by buttons, and their events.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui_fixture.h"
#include "framework/widgets/scroll/OnlyPageScrollRect.h"
#include "framework/widgets/scroll/PageScrollRect.h"
#include "framework/widgets/scroll/ScrollNormalizedPositionInitializer.h"
#include "framework/widgets/scroll/ScrollRectWrap.h"

namespace wobu::test {
namespace {

// A 400 x 300 view at the screen's centre over a strip of `pages` cells of 380 + 20 spacing.
template <typename View>
struct PageRig {
  UiFixture f;
  View* view = nullptr;
  RectTransform* content = nullptr;
  Button* prev = nullptr;
  Button* next = nullptr;
  std::vector<int> changes;

  explicit PageRig(int pages = 4) {
    Canvas* canvas = f.MakeCanvas();
    Image* viewImage = UiFixture::MakeImage("View", canvas, {}, {400, 300});
    content = UiFixture::MakeRect("Content", viewImage);
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({pages * 400.0f, 0});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {380, 300};
    grid->spacing = {20, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    for (int i = 0; i < pages; ++i) UiFixture::MakeImage("Page", content);
    prev = UiFixture::MakeImage("Prev", canvas, {-300, -300}, {80, 80})->gameObject()->AddComponent<Button>();
    next = UiFixture::MakeImage("Next", canvas, {300, -300}, {80, 80})->gameObject()->AddComponent<Button>();
    view = viewImage->gameObject()->AddComponent<View>();
    view->content = content;
    view->prevButton = prev;
    view->nextButton = next;
    view->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    f.harness.Frame();
  }

  float x() const { return content->anchoredPosition().x; }
  void Settle() { f.harness.RunSeconds(1.5); }
  void Click(Button* b) {
    f.harness.Tap(UiFixture::ScreenOf(static_cast<RectTransform*>(b->transform())));
    f.harness.Frames(2);
  }
  // A drag across the view's middle in `steps` equal moves, one a frame.
  void Drag(float dx, int steps) {
    const Vector2 from{375, 667};
    f.harness.PointerDown(from);
    f.harness.Frame();
    for (int i = 1; i <= steps; ++i) {
      f.harness.PointerMove({from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y});
      f.harness.Frame();
    }
    f.harness.PointerUp({from.x + dx, from.y});
    f.harness.Frame();
  }
};

TEST(PageScrollRect, ADragSnapsToTheNearestPage) {
  PageRig<PageScrollRect> rig;
  EXPECT_FLOAT_EQ(rig.view->pageWidth, 400);
  EXPECT_FALSE(rig.prev->gameObject()->activeSelf());
  EXPECT_TRUE(rig.next->gameObject()->activeSelf());
  // Slowly past half a page: the next page.
  rig.Drag(-260, 60);
  rig.Settle();
  EXPECT_NEAR(rig.x(), -400, 0.01f);
  EXPECT_EQ(rig.changes, std::vector<int>{1});
  EXPECT_TRUE(rig.prev->gameObject()->activeSelf());
  // Slowly less than half: back to where it was (a move, so it is announced again).
  rig.Drag(120, 60);
  rig.Settle();
  EXPECT_NEAR(rig.x(), -400, 0.01f);
  EXPECT_EQ(rig.changes, (std::vector<int>{1, 1}));
  // Far past the end: the last page, never beyond.
  rig.Drag(-1400, 80);
  rig.Settle();
  EXPECT_NEAR(rig.x(), -1200, 0.01f);
  EXPECT_EQ(rig.changes.back(), 3);
  EXPECT_FALSE(rig.next->gameObject()->activeSelf());
}

TEST(PageScrollRect, AFlickTurnsExactlyOnePage) {
  PageRig<PageScrollRect> rig;
  rig.Drag(-60, 4);  // short but quick: 15 px a frame
  rig.Settle();
  EXPECT_NEAR(rig.x(), -400, 0.01f);
  EXPECT_EQ(rig.changes, std::vector<int>{1});
  rig.Drag(60, 4);
  rig.Settle();
  EXPECT_NEAR(rig.x(), 0, 0.01f);
  // A quick flick that also crosses half a page still turns just one.
  rig.Drag(-300, 6);
  rig.Settle();
  EXPECT_NEAR(rig.x(), -400, 0.01f);
  EXPECT_EQ(rig.changes, (std::vector<int>{1, 0, 1}));
  // On the first page a flick back has nowhere to go.
  rig.view->ImmediateChangePage(0);
  rig.Drag(60, 4);
  rig.Settle();
  EXPECT_NEAR(rig.x(), 0, 0.01f);
}

TEST(PageViews, ButtonsTurnPagesAndTheShownPageRaisesNothing) {
  PageRig<OnlyPageScrollRect> rig(3);
  rig.Click(rig.next);
  rig.f.harness.Frames(5);
  EXPECT_TRUE(rig.view->IsMoving());  // eased over real time
  rig.Settle();
  EXPECT_NEAR(rig.x(), -400, 0.01f);
  rig.Click(rig.next);
  rig.Settle();
  EXPECT_NEAR(rig.x(), -800, 0.01f);
  EXPECT_FALSE(rig.next->gameObject()->activeSelf());
  rig.Click(rig.prev);
  rig.Settle();
  EXPECT_EQ(rig.changes, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(rig.view->prevPageIndexLate, 1);
  rig.view->ChangePage(1);
  rig.Settle();
  EXPECT_EQ(rig.changes.size(), 3u);
  // Out-of-range pages clamp; an immediate change moves without an event.
  rig.view->ImmediateChangePage(99);
  EXPECT_NEAR(rig.x(), -800, 0.01f);
  EXPECT_EQ(rig.view->prevPageIndex, 2);
  EXPECT_EQ(rig.changes.size(), 3u);
  rig.view->ChangePage(-5);
  rig.Settle();
  EXPECT_NEAR(rig.x(), 0, 0.01f);
  EXPECT_EQ(rig.changes.back(), 0);
}

TEST(PageScrollRect, APressStopsASnapAndTheWrapToldTheDrag) {
  PageRig<PageScrollRect> rig;
  auto* wrap = rig.view->gameObject()->AddComponent<ScrollRectWrap>();
  rig.view->ChangePage(3);
  rig.f.harness.Frames(6);
  const float moving = rig.x();
  EXPECT_LT(moving, 0);
  EXPECT_GT(moving, -1200);
  rig.f.harness.PointerDown({375, 667});
  rig.f.harness.Frames(3);
  EXPECT_FLOAT_EQ(rig.x(), moving);
  EXPECT_FALSE(wrap->isScroll);
  rig.f.harness.PointerMove({300, 667});
  rig.f.harness.Frame();
  EXPECT_TRUE(wrap->isScroll);
  rig.f.harness.PointerUp({300, 667});
  rig.f.harness.Frame();
  EXPECT_FALSE(wrap->isScroll);
}

TEST(ScrollNormalizedPositionInitializer, OpensAtItsItemAndSurvivesShortLists) {
  EXPECT_FLOAT_EQ(ScrollNormalizedPositionInitializer::PositionFor(1, 5), 0.5f);
  EXPECT_FLOAT_EQ(ScrollNormalizedPositionInitializer::PositionFor(1, 2), 1.0f);  // clamped
  EXPECT_FLOAT_EQ(ScrollNormalizedPositionInitializer::PositionFor(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(ScrollNormalizedPositionInitializer::PositionFor(1, 0), 0.0f);
}

}  // namespace
}  // namespace wobu::test

// Layout groups placing their children, and the scroll view's limits and inertia.
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

namespace wobu::test {
namespace {

// Child rectangles relative to the group's lower left corner.
std::vector<Rect> ChildRects(const RectTransform* group) {
  const Vector2 origin = group->worldRect().min();
  std::vector<Rect> out;
  for (int i = 0; i < group->childCount(); ++i) {
    auto* child = static_cast<RectTransform*>(group->GetChild(i));
    // Inactive children are left out, so an index in the result counts active children only.
    // Children with ignoreLayout still appear.
    if (!child->gameObject()->activeSelf()) continue;
    Rect r = child->worldRect();
    out.push_back({r.x - origin.x, r.y - origin.y, r.width, r.height});
  }
  return out;
}

// The size check comes first because the loop indexes both lists by the size of the actual one. A
// failed ASSERT_EQ returns from this helper only; the calling test goes on.
void ExpectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(RectNear(actual[i], expected[i], 0.05f)) << "child " << i;
}

TEST(UiLayout, HorizontalGroupRowsChildren) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* row = UiFixture::MakeRect("Row", canvas, {}, {500, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  // With expansion off the children pack from the left at their own sizes: B starts at 10 + 100 +
  // 20 = 130. MiddleLeft centres them in the 90 units between the vertical paddings, so A starts
  // at 5 + (90 - 50) / 2 = 25.
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  UiFixture::MakeRect("A", row, {}, {100, 50});
  UiFixture::MakeRect("B", row, {}, {60, 80});
  RectTransform* hidden = UiFixture::MakeRect("Hidden", row, {}, {60, 80});
  hidden->gameObject()->SetActive(false);
  RectTransform* ignored = UiFixture::MakeRect("Ignored", row, {200, 0}, {30, 30});
  // Outside the layout it keeps its own anchoring in both passes: 200 right of the row's centre
  // gives 250 + 200 - 15 = 435.
  ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  f.harness.Frame();
  ExpectRects(ChildRects(row), {{10, 25, 100, 50}, {130, 10, 60, 80}, {435, 35, 30, 30}});

  // Controlled sizes share the spare room by flexible weight.
  group->childControlWidth = true;
  // The row has 500 - 20 padding - 20 spacing = 460 to share, 230 for each of the two children in
  // the layout. A slot for the hidden child would make these shares smaller.
  group->childForceExpandWidth = true;
  f.harness.Frame();
  ExpectRects(ChildRects(row), {{10, 25, 230, 50}, {260, 10, 230, 80}, {435, 35, 30, 30}});
  // Children without layout elements ask for nothing: padding and the one gap remain.
  EXPECT_NEAR(group->preferredWidth(), 10 + 10 + 20, 0.01f);
}

// Group and fitter share one object: the group works out the height its children need, and the
// fitter gives it to the column, which starts only 10 high. One frame has to settle both.
TEST(UiLayout, VerticalGroupWithFitterGrowsToItsChildren) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* column = UiFixture::MakeRect("Column", canvas, {}, {300, 10});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 10;
  group->padding = {0, 0, 20, 20};
  group->childControlWidth = true;
  group->childForceExpandHeight = false;
  column->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) {
    RectTransform* item = UiFixture::MakeRect("Item", column, {}, {50, 60});
    item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(60);
  }
  f.harness.Frame();
  EXPECT_NEAR(column->rect().height, 20 + 4 * 60 + 3 * 10 + 20, 0.01f);
  // The column is 310 high, so the first item sits at 310 - 20 - 60 = 230 and each later one 60 +
  // 10 lower. Widths grow from 50 to the column's 300.
  ExpectRects(ChildRects(column), {{0, 230, 300, 60}, {0, 160, 300, 60}, {0, 90, 300, 60}, {0, 20, 300, 60}});
}

// The corner decides where cell 0 goes inside the block, the alignment where the block goes in the
// grid. The top row sits at 300 - 10 - 100 = 190 and columns step by 110. Flexible fits three
// across because they need 320 of the inner 380, while a fourth would need 430.
TEST(UiLayout, GridPlacesPagesOfCells) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    TextAnchor alignment;
    std::vector<Vector2> expectedLowerLefts;  // of the first three cells
  };
  // A 400 x 300 grid of 100 x 100 cells with 10 spacing and 10 padding.
  const Case cases[] = {
      {"ThreeColumns", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft,
       TextAnchor::UpperLeft, {{10, 190}, {120, 190}, {230, 190}}},
      {"FlexibleFitsThreeAcross", GridLayoutGroup::Constraint::Flexible, 3, GridLayoutGroup::Corner::UpperLeft,
       TextAnchor::UpperLeft, {{10, 190}, {120, 190}, {230, 190}}},
      {"TwoColumnsFromUpperRight", GridLayoutGroup::Constraint::FixedColumnCount, 2,
       GridLayoutGroup::Corner::UpperRight, TextAnchor::UpperLeft, {{120, 190}, {10, 190}, {120, 80}}},
      // Three rows of two are taller than the room: centred, the block overhangs both edges alike.
      {"CentredBlock", GridLayoutGroup::Constraint::FixedColumnCount, 2, GridLayoutGroup::Corner::UpperLeft,
       TextAnchor::MiddleCenter, {{95, 210}, {205, 210}, {95, 100}}},
  };
  for (const Case& c : cases) {
    UiFixture f;
    Canvas* canvas = f.MakeCanvas();
    RectTransform* grid = UiFixture::MakeRect("Grid", canvas, {}, {400, 300});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->padding = {10, 10, 10, 10};
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->startCorner = c.corner;
    g->childAlignment = c.alignment;
    // Five cells in two columns make three rows, 320 high in a space of 280. Centring lifts the
    // block's top from 290 to 310, which puts the first cell at 210. The grid replaces the cells'
    // own 10 x 10 size.
    for (int i = 0; i < 5; ++i) UiFixture::MakeRect("Cell", grid, {}, {10, 10});
    f.harness.Frame();
    const auto rects = ChildRects(grid);
    for (size_t i = 0; i < c.expectedLowerLefts.size(); ++i) {
      EXPECT_TRUE(RectNear(rects[i], {c.expectedLowerLefts[i].x, c.expectedLowerLefts[i].y, 100, 100}, 0.05f))
          << c.name << " cell " << i;
    }
  }
  // Its preferred size is what a page of it needs.
  UiFixture f;
  RectTransform* grid = UiFixture::MakeRect("Grid", f.MakeCanvas(), {}, {400, 300});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 4;
  g->cellSize = {120, 140};
  g->spacing = {8, 12};
  for (int i = 0; i < 10; ++i) UiFixture::MakeRect("Cell", grid);
  // Ten cells in four columns need three rows, hence 504 x 444, with gaps only between cells. No
  // Frame runs before these reads, so the getters must measure on demand.
  EXPECT_NEAR(g->preferredWidth(), 4 * 120 + 3 * 8, 0.01f);
  EXPECT_NEAR(g->preferredHeight(), 3 * 140 + 2 * 12, 0.01f);
}

// The click listener captures this, so a rig must stay at the address where it was built. The
// content hangs from the view's top edge, and its anchored y is the distance scrolled: 0 at the
// top, 1000 - 300 = 700 at the bottom.
struct ScrollRig {
  UiFixture f;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;

  // A 300 x 300 view on a 300 x 1000 column, at the screen's centre.
  explicit ScrollRig(ScrollRect::MovementType type) {
    Canvas* canvas = f.MakeCanvas();
    Image* view = UiFixture::MakeImage("View", canvas, {}, {300, 300});
    content = UiFixture::MakeRect("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    Image* button = UiFixture::MakeImage("Row", content, {0, -150}, {300, 100});
    // Measured from the content's top, the row's centre is at 817 - 150 = 667 on screen, the
    // height at which several tests press.
    button->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = type;
    f.harness.Frame();
  }

  // Moves the pointer in even steps, one frame each, so fewer steps make a faster drag: 120 units
  // in 3 steps are 40 per frame.
  void Drag(Vector2 from, Vector2 to, int steps) {
    f.harness.PointerDown(from);
    f.harness.Frame();
    for (int i = 1; i <= steps; ++i) {
      // The cast avoids an integer division, which would give 0 until the last step.
      f.harness.PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
      f.harness.Frame();
    }
    f.harness.PointerUp(to);
    f.harness.Frame();
  }
};

TEST(UiScroll, ClampedStopsAtTheEnds) {
  ScrollRig rig(ScrollRect::MovementType::Clamped);
  EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 1, 1e-3f);  // at the top
  rig.Drag({375, 667}, {375, 467}, 4);  // pull down past the top
  EXPECT_NEAR(rig.content->anchoredPosition().y, 0, 0.01f);
  // Starts inside the view but below the row, which covers y 617 to 717, and ends beyond the
  // view's top edge at 817, so scrolling has to go on outside the view.
  rig.Drag({375, 567}, {375, 1267}, 8);  // push far up past the bottom
  rig.f.harness.RunSeconds(2);
  EXPECT_NEAR(rig.content->anchoredPosition().y, 700, 0.01f);
  EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 0, 1e-3f);
  rig.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(rig.content->anchoredPosition().y, 350, 0.01f);
  EXPECT_EQ(rig.clicks, 0);  // a drag that began on the row never clicks it
}

// Drag is not used here because the stretched position has to be read while the pointer is still
// down.
TEST(UiScroll, ElasticSpringsBackAfterAPull) {
  ScrollRig rig(ScrollRect::MovementType::Elastic);
  rig.f.harness.PointerDown({375, 667});
  rig.f.harness.Frame();
  for (int i = 1; i <= 5; ++i) {
    rig.f.harness.PointerMove({375, 667 - 40.0f * i});
    rig.f.harness.Frame();
  }
  const float pulled = rig.content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // rubber band: less than the pointer moved
  rig.f.harness.PointerUp({375, 467});
  rig.f.harness.Frame();
  rig.f.harness.RunSeconds(1.5);
  EXPECT_NEAR(rig.content->anchoredPosition().y, 0, 0.5f);
}

TEST(UiScroll, InertiaSlowsDownAndStops) {
  ScrollRig rig(ScrollRect::MovementType::Clamped);
  // Starting at 350 leaves equal room both ways, so the flick does not begin at a limit.
  rig.scroll->SetVerticalNormalizedPosition(0.5f);
  rig.Drag({375, 600}, {375, 720}, 3);  // a fast flick upwards
  rig.f.harness.Frame();
  std::vector<float> speeds;
  float last = rig.content->anchoredPosition().y;
  for (int i = 0; i < 30; ++i) {
    rig.f.harness.Frame();
    const float y = rig.content->anchoredPosition().y;
    speeds.push_back(y - last);
    last = y;
  }
  ASSERT_GT(speeds.front(), 0);
  for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1] + 1e-3f) << i;
  EXPECT_LT(speeds.back(), speeds.front() * 0.7f);
  rig.f.harness.RunSeconds(10);
  // Compared exactly: the velocity must end at zero, not just shrink towards it, or the content
  // would keep creeping.
  EXPECT_EQ(rig.scroll->velocity().y, 0);
  const float rest = rig.content->anchoredPosition().y;
  rig.f.harness.Frames(10);
  EXPECT_EQ(rig.content->anchoredPosition().y, rest);

  rig.scroll->SetVelocity({0, 500});
  rig.scroll->StopMovement();
  rig.f.harness.Frames(5);
  EXPECT_EQ(rig.content->anchoredPosition().y, rest);
}

// The row moves with the content: at the bottom its centre is at 667 + 700 = 1367, where the view
// must keep it from being hit. Scrolling back to 1 puts it under the tap again.
TEST(UiScroll, ViewportClipsHitsAndTapsStillClick) {
  ScrollRig rig(ScrollRect::MovementType::Clamped);
  // The row sits at the top of the view (y 667 + 150 - 150 - 50 .. +50 around 667).
  EXPECT_EQ(EventSystem::current()->RaycastAll({375, 667}).front().gameObject->name(), "Row");
  rig.scroll->SetVerticalNormalizedPosition(0);  // the row scrolls out above the view
  EXPECT_EQ(EventSystem::current()->RaycastAll({375, 667 + 700}).size(), 0u);
  rig.scroll->SetVerticalNormalizedPosition(1);
  rig.f.harness.Tap({375, 667});
  rig.f.harness.Frame();
  EXPECT_EQ(rig.clicks, 1);
}

}  // namespace
}  // namespace wobu::test

// Rect transforms under a scaled canvas: anchors, pivot and size give the world rectangle on
// screens of several shapes, and children follow their parent's rectangle.
#include "ui_fixture.h"

namespace wobu::test {
namespace {

struct RectCase {
  const char* name;
  int screenW, screenH;
  float match;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // screen pixels
};

class UiRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(UiRectTest, WorldRectangleOnScreen) {
  const RectCase& c = GetParam();
  UiFixture f(c.screenW, c.screenH);
  Canvas* canvas = f.MakeCanvas("Canvas", 0, c.match);
  RectTransform* rt = UiFixture::MakeRect("Box", canvas);
  rt->SetAnchors(c.anchorMin, c.anchorMax);
  rt->SetPivot(c.pivot);
  rt->SetAnchoredPosition(c.anchoredPosition);
  rt->SetSizeDelta(c.sizeDelta);
  f.harness.Frame();
  EXPECT_TRUE(RectNear(rt->worldRect(), c.expected, 0.05f));
  const auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, c.expected.x, 0.05f);
  EXPECT_NEAR(corners[2].y, c.expected.yMax(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UiRectTest,
    ::testing::Values(
        // The reference screen: one canvas unit is one pixel.
        RectCase{"CentredOnReference", 750, 1334, 0, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50},
                 {325, 642, 100, 50}},
        RectCase{"TopLeftCorner", 750, 1334, 0, {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1204, 200, 100}},
        RectCase{"StretchedWithInsets", 750, 1334, 0, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40},
                 {20, 20, 710, 1294}},
        RectCase{"BottomBarFullWidth", 750, 1334, 0, {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 120}, {0, 10, 750, 120}},
        // Half the width, match width: scale 0.5, canvas 750 x 1334 units stays the reference width.
        RectCase{"HalfSizeMatchWidth", 375, 667, 0, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {100, 100},
                 {187.5f + 25, 333.5f - 25, 50, 50}},
        // A tall phone (9:19.5 at 750 wide): match width keeps scale 1, the canvas grows taller.
        RectCase{"TallMatchWidthTopAnchor", 750, 1624, 0, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -100}, {300, 80},
                 {225, 1444, 300, 80}},
        // Same phone, match height: scale 1624/1334, so the box grows and the canvas is narrower.
        RectCase{"TallMatchHeightTopAnchor", 750, 1624, 1, {.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -100}, {300, 80},
                 {375 - 150 * 1624.0f / 1334, 1624 - (100 + 80) * 1624.0f / 1334, 300 * 1624.0f / 1334,
                  80 * 1624.0f / 1334}},
        // A wide screen, match height: the right edge anchor moves with the wider canvas.
        RectCase{"WideMatchHeightRightEdge", 1500, 1334, 1, {1, .5f}, {1, .5f}, {1, .5f}, {-10, 0}, {100, 100},
                 {1390, 617, 100, 100}},
        // A wide screen, match width: scale 2, the box doubles.
        RectCase{"WideMatchWidthDoubles", 1500, 1334, 0, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100},
                 {650, 567, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiRect, ChildrenFollowTheirParentsRectangle) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* panel = UiFixture::MakeRect("Panel", canvas, {0, 0}, {400, 200});
  RectTransform* fill = UiFixture::MakeRect("Fill", panel);
  fill->Stretch(10, 10, 10, 10);
  RectTransform* corner = UiFixture::MakeRect("Corner", panel, {}, {20, 20});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  EXPECT_TRUE(RectNear(fill->worldRect(), {185, 577, 380, 180}));
  EXPECT_TRUE(RectNear(corner->worldRect(), {555, 747, 20, 20}));

  panel->SetSizeDelta({600, 400});
  EXPECT_TRUE(RectNear(fill->worldRect(), {85, 477, 580, 380}));
  EXPECT_TRUE(RectNear(corner->worldRect(), {655, 847, 20, 20}));
}

TEST(UiRect, DirectPositionMovesTheAnchoredPosition) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* box = UiFixture::MakeRect("Box", canvas);
  box->SetAnchors({0, 0}, {0, 0});
  box->SetPosition({100, 200, 0});  // world = screen pixels on an overlay at the reference size
  EXPECT_NEAR(box->anchoredPosition().x, 100, 1e-3f);
  EXPECT_NEAR(box->anchoredPosition().y, 200, 1e-3f);
}

TEST(UiRect, ReparentingWithoutKeepingWorldKeepsAnchoredValues) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* left = UiFixture::MakeRect("Left", canvas, {-200, 0}, {200, 200});
  RectTransform* right = UiFixture::MakeRect("Right", canvas, {200, 0}, {200, 200});
  RectTransform* item = UiFixture::MakeRect("Item", left, {}, {50, 50});
  item->SetAnchors({0, 0}, {0, 0});
  item->SetAnchoredPosition({25, 25});
  EXPECT_TRUE(RectNear(item->worldRect(), {75, 567, 50, 50}));
  item->SetParent(right, false);
  EXPECT_NEAR(item->anchoredPosition().x, 25, 1e-3f);
  EXPECT_TRUE(RectNear(item->worldRect(), {475, 567, 50, 50}));
  item->SetParent(left, true);  // world stays, anchored follows
  EXPECT_TRUE(RectNear(item->worldRect(), {475, 567, 50, 50}));
  EXPECT_NEAR(item->anchoredPosition().x, 425, 1e-3f);
}

TEST(UiRect, ResizedScreenLaysTheCanvasOutAgain) {
  UiFixture f;
  Canvas* canvas = f.MakeCanvas();
  RectTransform* bar = UiFixture::MakeRect("Bar", canvas, {}, {0, 100});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  f.harness.Frame();
  EXPECT_TRUE(RectNear(bar->worldRect(), {0, 1234, 750, 100}));
  f.module->ResizeOffscreen(375, 812);  // a narrower, taller phone: scale 0.5 by width
  f.harness.Frame();
  EXPECT_TRUE(RectNear(bar->worldRect(), {0, 762, 375, 50}));
  EXPECT_NEAR(canvas->currentScaleFactor(), 0.5f, 1e-4f);
}

TEST(UiRect, CameraCanvasFillsTheCamerasView) {
  UiFixture f;
  Camera* cam = f.MakeCamera(Color::black(), 6.67f, {0, 0, -10});
  Canvas* canvas = f.MakeCanvas();
  canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 5;
  RectTransform* box = UiFixture::MakeRect("Box", canvas, {0, 0}, {150, 100});
  f.harness.Frame();
  // 100 canvas units = 100 px = 1 world unit at the reference size.
  EXPECT_TRUE(RectNear(box->worldRect(), {-0.75f, -0.5f, 1.5f, 1.0f}, 1e-3f));
  EXPECT_NEAR(box->position().z, -5, 1e-3f);
  const auto hits = EventSystem::current()->RaycastAll({375, 667});
  ASSERT_EQ(hits.size(), 0u);  // a rect is not a target; only graphics are
  box->gameObject()->AddComponent<Image>();
  const auto hits2 = EventSystem::current()->RaycastAll({375 + 70, 667});
  ASSERT_EQ(hits2.size(), 1u);
  EXPECT_EQ(hits2[0].gameObject->name(), "Box");
  EXPECT_TRUE(EventSystem::current()->RaycastAll({375 + 80, 667}).empty());
}

}  // namespace
}  // namespace wobu::test

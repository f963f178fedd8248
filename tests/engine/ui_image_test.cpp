// Images drawn through the render module, read back from the offscreen target: fills, slices,
// draw order of elements and canvases.
#include "engine/render/VectorImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "ui_fixture.h"

namespace wobu::test {
namespace {

// Background and ink differ by far more than the 0.05 tolerance used for the fills, so a probe
// cannot match both.
const Color kBack = Color::black();
const Color kInk = Color::FromBytes(255, 128, 0);

// The rectangle covers the whole 100 x 100 drawing with no transparent margin, so an image showing
// it is covered to its edges, just like one without a sprite.
std::shared_ptr<Sprite> VectorSquare(const char* fill = "#ffffff") {
  const std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>") +
                          "<rect x='0' y='0' width='100' height='100' fill='" + fill + "'/></svg>";
  return Sprite::Create(VectorImage::Parse(svg, "Square"));
}

// One gauge setting with the points to probe. `origin` is a plain int because its meaning depends
// on the method: the radial cases cast it from Origin90, Origin180 or Origin360, while the
// straight ones use 0 for left or bottom and 1 for right.
struct FillCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Points in the 200 x 200 image (origin at its lower left) and whether each is filled.
  std::vector<std::pair<Vector2, bool>> probes;
};

class UiFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(UiFillTest, FilledPartOnScreen) {
  const FillCase& c = GetParam();
  // A plain colour and a sprite must fill the same pixels, so both go through the same probes,
  // each with a fresh fixture.
  for (bool withSprite : {false, true}) {
    UiFixture f;
    f.MakeCamera(kBack);
    Canvas* canvas = f.MakeCanvas();
    Image* image = UiFixture::MakeImage("Gauge", canvas, {}, {200, 200}, kInk);
    if (withSprite) image->SetSprite(VectorSquare());
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    f.harness.Frame();
    // The 200 x 200 image is centred on (375, 667), so its lower left corner is 100 less on both
    // axes. The probe {95, 100} is read at (370, 667), just left of the half-fill edge at x = 375.
    const Vector2 lowerLeft{275, 567};
    for (const auto& [p, filled] : c.probes) {
      EXPECT_TRUE(ColorNear(f.Pixel(lowerLeft + p), filled ? kInk : kBack, 0.05f))
          << c.name << (withSprite ? " (sprite)" : " (colour)") << " at " << p.x << ", " << p.y;
    }
  }
}

// Probes on the straight fills sit 5 px either side of the edge: a quarter from the right is 50
// px, so the edge is at 150, with 155 filled and 145 empty. Radial360 turns about the centre:
// three quarters clockwise from the bottom cover lower left, upper left and upper right. Radial90
// turns about the corner, starting from the left side, so half of it fills what lies above the
// diagonal. Radial180 turns about the middle of the bottom edge, starting from the left, so half
// of it fills the left side.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiFillTest,
    ::testing::Values(
        FillCase{"HorizontalHalfFromLeft", Image::FillMethod::Horizontal, 0, true, 0.5f,
                 {{{10, 100}, true}, {{95, 100}, true}, {{105, 100}, false}, {{190, 100}, false}}},
        FillCase{"HorizontalQuarterFromRight", Image::FillMethod::Horizontal, 1, true, 0.25f,
                 {{{190, 10}, true}, {{155, 190}, true}, {{145, 100}, false}, {{10, 100}, false}}},
        FillCase{"VerticalThreeQuartersFromBottom", Image::FillMethod::Vertical, 0, true, 0.75f,
                 {{{100, 10}, true}, {{100, 145}, true}, {{100, 155}, false}}},
        FillCase{"VerticalNothing", Image::FillMethod::Vertical, 0, true, 0.0f, {{{100, 100}, false}}},
        // From the top, clockwise: a quarter is the upper right.
        FillCase{"RadialQuarterFromTopClockwise", Image::FillMethod::Radial360,
                 static_cast<int>(Image::Origin360::Top), true, 0.25f,
                 {{{150, 150}, true}, {{50, 150}, false}, {{150, 50}, false}, {{50, 50}, false}}},
        FillCase{"RadialQuarterFromTopCounterClockwise", Image::FillMethod::Radial360,
                 static_cast<int>(Image::Origin360::Top), false, 0.25f,
                 {{{50, 150}, true}, {{150, 150}, false}, {{150, 50}, false}}},
        FillCase{"RadialThreeQuartersFromBottomClockwise", Image::FillMethod::Radial360,
                 static_cast<int>(Image::Origin360::Bottom), true, 0.75f,
                 {{{50, 50}, true}, {{50, 150}, true}, {{150, 150}, true}, {{150, 50}, false}}},
        FillCase{"RadialFull", Image::FillMethod::Radial360, 0, true, 1.0f,
                 {{{5, 5}, true}, {{195, 195}, true}, {{100, 100}, true}}},
        FillCase{"Radial90HalfFromBottomLeft", Image::FillMethod::Radial90,
                 static_cast<int>(Image::Origin90::BottomLeft), true, 0.5f,
                 {{{40, 150}, true}, {{150, 40}, false}}},
        FillCase{"Radial180HalfFromBottom", Image::FillMethod::Radial180,
                 static_cast<int>(Image::Origin180::Bottom), true, 0.5f,
                 {{{40, 100}, true}, {{160, 100}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiImage, SlicedSpriteKeepsItsBorderAndStaysOpaque) {
  UiFixture f;
  f.MakeCamera(Color::red());
  Canvas* canvas = f.MakeCanvas();
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='90'>"
      "<rect width='90' height='90' fill='#000000'/><rect x='30' y='30' width='30' height='30' fill='#ffffff'/></svg>";
  // Covers x 75 to 675 and y 517 to 817, which the probes below count from.
  Image* image = UiFixture::MakeImage("Panel", canvas, {}, {600, 300});
  image->SetSprite(Sprite::Create(VectorImage::Parse(svg, "Frame")));
  image->type = Image::Type::Sliced;
  image->border = {30, 30, 30, 30};
  f.harness.Frame();
  // The 30-unit black border stays 30 wide; the white middle stretches over the rest.
  EXPECT_TRUE(ColorNear(f.Pixel({75 + 15, 667}), Color::black()));
  // 45 px in is past the 30 px border. Plain stretching would make the border a third of the
  // width, 200 px, and this point would be black.
  EXPECT_TRUE(ColorNear(f.Pixel({75 + 45, 667}), Color::white()));
  // y 802 is 15 px below the top edge and inside the border; the next probe, 45 px below it, is in
  // the middle part.
  EXPECT_TRUE(ColorNear(f.Pixel({375, 517 + 285}), Color::black()));
  EXPECT_TRUE(ColorNear(f.Pixel({375, 517 + 255}), Color::white()));
  // 5 px outside the panel, where the camera's red shows that slicing does not draw past the rect.
  EXPECT_TRUE(ColorNear(f.Pixel({70, 667}), Color::red()));
}

TEST(UiImage, ChildrenOverParentsAndCanvasesBySortingOrder) {
  UiFixture f;
  f.MakeCamera(kBack);
  Canvas* low = f.MakeCanvas("Low", 0);
  Canvas* high = f.MakeCanvas("High", 5);
  // Covers x 375 to 575. The child below covers 325 to 425, so the two overlap between 375 and
  // 425, where the order of the canvases decides.
  UiFixture::MakeImage("Top", high, {100, 0}, {200, 200}, Color::blue());
  Image* parent = UiFixture::MakeImage("Parent", low, {}, {400, 400}, Color::red());
  UiFixture::MakeImage("Child", parent, {}, {100, 100}, Color::green());
  f.harness.Frame();
  // x 225 is on the parent alone; x 355 is on the child but left of the blue image.
  EXPECT_TRUE(ColorNear(f.Pixel({375 - 150, 667}), Color::red()));
  EXPECT_TRUE(ColorNear(f.Pixel({375 - 20, 667}), Color::green()));
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 20, 667}), Color::blue()));  // the higher canvas covers the child
  // At -1 this canvas falls below the one at 0, although it was created later. The whole blue
  // image is now hidden behind the red parent, as the probe at x 525 shows.
  high->SetSortingOrder(-1);
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 20, 667}), Color::green()));
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 150, 667}), Color::red()));
}

TEST(UiImage, CameraCanvasIsDrawnByItsCameraOnly) {
  UiFixture f;
  Camera* world = f.MakeCamera(kBack);
  world->SetRect({0, 0, 0.5f, 1});  // the left half of the screen
  GameObject* uiGo = GameObject::Create("UI Camera");
  // Away from the world's origin, so the canvas has to follow its camera for the dot to appear in
  // the middle of the view.
  uiGo->transform()->SetPosition({50, 0, -10});
  Camera* ui = uiGo->AddComponent<Camera>();
  ui->SetDepth(1);
  // Nothing is cleared for this camera; it only adds its drawing to the right half.
  ui->SetClearFlags(CameraClearFlags::Nothing);
  ui->SetRect({0.5f, 0, 0.5f, 1});  // the right half
  Canvas* canvas = f.MakeCanvas();
  // MakeCanvas sets up an overlay, so mode, camera and distance are changed before the first
  // frame. Left as an overlay, the dot would be centred at x 375 and both the colour and the hit
  // checks would fail.
  canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = ui;
  canvas->planeDistance = 1;
  Image* dot = UiFixture::MakeImage("Dot", canvas, {}, {60, 60}, Color::green());
  f.harness.Frame();
  // The canvas fills the right half (375 px wide): the dot sits at its centre.
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 187.5f, 667}), Color::green()));
  EXPECT_TRUE(ColorNear(f.Pixel({187.5f, 667}), kBack));
  // Hit testing has to agree with the drawing: the dot is found where the UI camera shows it and
  // not at the same place in the other half.
  ASSERT_FALSE(EventSystem::current()->RaycastAll({375 + 187.5f, 667}).empty());
  EXPECT_TRUE(EventSystem::current()->RaycastAll({187.5f, 667}).empty());
  (void)dot;
}

TEST(UiImage, CanvasGroupAlphaFadesEverythingBelow) {
  UiFixture f;
  f.MakeCamera(kBack);
  Canvas* canvas = f.MakeCanvas();
  Image* panel = UiFixture::MakeImage("Panel", canvas, {}, {400, 400}, Color::white());
  // The group sits on the panel itself, so its alpha applies to the panel's own image as well as
  // to the tile below it.
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiFixture::MakeImage("Tile", panel, {}, {100, 100}, Color::red());
  f.harness.Frame();
  // x 225 is on the panel but off the tile: white at 0.5 over black gives 0.5 in each channel.
  EXPECT_TRUE(ColorNear(f.Pixel({375 - 150, 667}), {0.5f, 0.5f, 0.5f, 1}));
  // The tile is half over the half-white panel: red at 0.5 over grey.
  EXPECT_TRUE(ColorNear(f.Pixel({375, 667}), {0.75f, 0.25f, 0.25f, 1}));
}

TEST(UiImage, RawImageShowsItsUvPart) {
  UiFixture f;
  f.MakeCamera(kBack);
  Canvas* canvas = f.MakeCanvas();
  // Two texels side by side, red on the left and blue on the right, so each half of the picture
  // has its own colour.
  auto texture = Texture::Create(2, 1, Color::red());
  texture->SetPixel(1, 0, Color::blue());
  RectTransform* rt = UiFixture::MakeRect("Photo", canvas, {}, {200, 100});
  auto* raw = rt->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(texture);
  f.harness.Frame();
  // The photo covers x 275 to 475. Both probes lie 20 px from its ends, well away from the middle
  // where the two texels may blend.
  EXPECT_TRUE(ColorNear(f.Pixel({375 - 80, 667}), Color::red(), 0.1f));
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 80, 667}), Color::blue(), 0.1f));
  // Starting at u = 0.5 with width 0.5, only the blue texel is left and stretches over the full
  // rect, so the probe that was red turns blue.
  raw->uvRect = {0.5f, 0, 0.5f, 1};  // the right half only
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.Pixel({375 - 80, 667}), Color::blue(), 0.1f));
}

TEST(UiImage, PreserveAspectCentresTheSpriteByPivot) {
  UiFixture f;
  f.MakeCamera(kBack);
  Canvas* canvas = f.MakeCanvas();
  // The box is four times as wide as it is high. A square sprite that keeps its shape is limited
  // by the height to 100 x 100 and, centred, covers x 325 to 425.
  Image* image = UiFixture::MakeImage("Icon", canvas, {}, {400, 100}, Color::white());
  image->SetSprite(VectorSquare());
  image->preserveAspect = true;
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.Pixel({375, 667}), Color::white()));
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 45, 667}), Color::white()));
  // x 435 is 10 px past the fitted sprite but well inside the 400 px box, so stretching would have
  // made it white; the probe at 420 is still on the sprite.
  EXPECT_TRUE(ColorNear(f.Pixel({375 + 60, 667}), kBack));
}

}  // namespace
}  // namespace wobu::test

// A lowered drawing resolution: the game area counts fewer pixels and the picture is scaled up
// to fill the same output.
#include "render_fixture.h"
#include "engine/platform/Screen.h"

namespace wobu::test {
namespace {

TEST(RenderResolution, ALowerResolutionDrawsFewerPixelsIntoTheSameOutput) {
  RenderFixture f(750, 1334);
  f.MakeCamera(Color::white());
  f.AddSprite("Red", RenderFixture::Solid(Color::FromBytes(255, 0, 0), 1, 1), {0, 0, 0});
  Screen::SetResolution(375, 667);
  f.harness.Frame();
  EXPECT_EQ(Screen::width(), 375);
  EXPECT_EQ(Screen::height(), 667);
  EXPECT_FLOAT_EQ(f.module->renderScale(), 0.5f);
  EXPECT_FLOAT_EQ(Camera::main()->pixelRect().width, 375);
  f.harness.Frame();
  auto frame = f.module->ReadFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width(), 750);  // the output keeps its size
  EXPECT_EQ(frame->height(), 1334);
  EXPECT_TRUE(ColorNear(frame->GetPixel(375, 667), Color::FromBytes(255, 0, 0)));
  EXPECT_TRUE(ColorNear(frame->GetPixel(375 + 40, 667), Color::FromBytes(255, 0, 0)));  // a unit is still 100 px
  EXPECT_TRUE(ColorNear(frame->GetPixel(375 + 60, 667), Color::white()));
  EXPECT_TRUE(ColorNear(frame->GetPixel(5, 5), Color::white()));
  EXPECT_TRUE(ColorNear(f.module->ReadPixel(187, 333), Color::FromBytes(255, 0, 0)));
  // Back to full: every output pixel drawn again.
  Screen::SetResolution(750, 1334);
  f.harness.Frames(2);
  EXPECT_EQ(Screen::width(), 750);
  EXPECT_FLOAT_EQ(f.module->renderScale(), 1.0f);
}

}  // namespace
}  // namespace wobu::test

// The fast drawing paths (opaque runs copied, clear runs skipped, the camera's background left
// out where an image covers it, our own fills) against the plain way, on fixed frames of a
// seeded run the built-in player plays: each frame is drawn both ways and must look the same.
#include <gtest/gtest.h>

#include "app/GameOnHarness.h"
#include "run/autoplay/AutoPlayer.h"
#include "support/FrameDifference.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

TEST(DrawPathsTest, FixedFramesOfASeededRunLookTheSameDrawnTheFastWayAndThePlainWay) {
  test::ScopedDataDir dir;
  HarnessOptions ho;
  ho.seed = 7;
  Harness h(ho);
  RenderOptions o;
  o.width = 375;
  o.height = 667;
  RenderModule* render = test::StartGame(h, o, [] { AutoPlayer::Create(7, 0); });
  // The title, the first blocks, fever with the whole stage tinted and the sky see-through.
  const int frames[] = {100, 900, 2600, 3500};
  int at = 0;
  for (int frame : frames) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    h.Frames(frame - at);
    at = frame;
    const auto fast = render->ReadFrame();
    render->SetFastPaths(false);
    render->Render();
    const auto plain = render->ReadFrame();
    render->SetFastPaths(true);
    ASSERT_TRUE(fast && plain);
    ASSERT_EQ(fast->width(), plain->width());
    const test::FrameDifference d = test::CompareFrames(*fast, *plain);
    EXPECT_LE(d.largest, 2);
    EXPECT_LE(d.pixels, fast->width() * fast->height() / 200);
  }
}

}  // namespace
}  // namespace wobu

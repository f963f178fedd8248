// The fast drawing paths (opaque runs copied, clear runs skipped, the camera's background left
// out where an image covers it, our own fills) against the plain way, on fixed frames of a
// seeded run the built-in player plays: each frame is drawn both ways and must look the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/autoplay/AutoPlayer.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

struct Difference {
  int pixels = 0;  // pixels with any channel off
  int largest = 0;  // the largest channel difference, in 0..255
};

Difference Compare(const Texture& a, const Texture& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      const float off = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b), std::fabs(p.a - q.a)});
      const int levels = static_cast<int>(std::lround(off * 255.0f));
      if (levels > 0) ++d.pixels;
      d.largest = std::max(d.largest, levels);
    }
  }
  return d;
}

TEST(DrawPathsTest, FixedFramesOfASeededRunLookTheSameDrawnTheFastWayAndThePlainWay) {
  test::ScopedDataDir dir;
  GameDataManager::Reset();
  HarnessOptions ho;
  ho.seed = 7;
  Harness h(ho);
  RenderOptions o;
  o.width = 375;
  o.height = 667;
  RenderModule* render = h.engine().AddModule(std::make_unique<RenderModule>(o));
  RegisterGameScenes(h.engine());
  InitializeGameSettings::Initialize();
  AutoPlayer::Create(7, 0);
  h.engine().scenes().LoadScene(kStartupScene);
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
    const Difference d = Compare(*fast, *plain);
    EXPECT_LE(d.largest, 2);
    EXPECT_LE(d.pixels, fast->width() * fast->height() / 200);
  }
}

}  // namespace
}  // namespace wobu

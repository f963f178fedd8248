// The title screen as a window shows it: once its opening and the girl's idle loop have played,
// frames stop being presented (the long-wait wave and blinks bring a few back), a press on
// Start brings them back for the whole run, and frames drawn only around what changed look
// like frames drawn whole.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameOnHarness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "run/controller/GameManager.h"
#include "support/FrameDifference.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

TEST(IdleTitleTest, TheTitleSettlesAndAPressOnStartBringsTheFramesBack) {
  test::ScopedDataDir dir;
  HarnessOptions ho;
  ho.seed = 3;
  Harness h(ho);
  RenderOptions o;
  o.width = 375;
  o.height = 667;
  o.skipUnchangedFrames = true;
  RenderModule* render = test::StartGame(h, o);

  // The opening and the first idle loop, with frames drawn in part around the breathing girl;
  // each part-drawn frame must look like the same frame drawn whole.
  int checked = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const int64_t partial = render->framesPartial();
    h.Frame();
    if (render->framesPartial() == partial || frame % 7 != 0) continue;
    const auto part = render->ReadFrame();
    render->ForceRedraw();
    render->Render();
    const auto whole = render->ReadFrame();
    ASSERT_TRUE(part && whole);
    EXPECT_EQ(test::CompareFrames(*part, *whole).pixels, 0) << "frame " << frame;
    ++checked;
  }
  EXPECT_GE(checked, 3);

  EXPECT_FALSE(Application::runInBackground());
  // Settled: between blinks nothing at all is presented for a second at a time.
  h.RunSeconds(3.0);
  const int64_t presented = render->framesPresented();
  const int64_t frames = 4 * 60;
  h.Frames(static_cast<int>(frames));
  const int64_t idle = render->framesPresented() - presented;
  EXPECT_LE(idle, frames / 10) << "a blink now and then";

  // Start: the run draws every frame.
  Button* start = nullptr;
  Canvas::ForceUpdateCanvases();
  for (Button* b : GameObject::FindObjectsOfType<Button>())
    if (b->gameObject()->name() == "StartButton" && b->isActiveAndEnabled()) start = b;
  ASSERT_NE(start, nullptr);
  const Vector3 p = start->transform()->position();
  h.Tap({p.x, p.y});
  ASSERT_TRUE(h.RunUntil([] { return GameManager::ExistsInstance() && GameManager::Instance()->state == GameState::Jumping; }, 600));
  EXPECT_TRUE(Application::runInBackground()) << "a run keeps its frame rate without focus";
  const int64_t running = render->framesPresented();
  h.Frames(120);
  EXPECT_GE(render->framesPresented() - running, 115);
}

}  // namespace
}  // namespace wobu

// What particles, trails and lines put on the offscreen target.
#include <gtest/gtest.h>

#include "engine/object/ObjectRegistry.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render_fixture.h"

namespace wobu {
namespace {

using test::ColorNear;
using test::RenderFixture;

// Makes one particle that stays put: a single burst of one at time zero, no speed, and no shape to
// shift it from the object's position. The BuildScope keeps the system from waking until the
// fields are set, so its first run already uses them.
ParticleSystem* StillDots(Vector3 at, float size, Color color) {
  BuildScope scope;
  GameObject* go = GameObject::Create("fx");
  go->transform()->SetPosition(at);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 100.0f;
  ps->main.startSpeed = 0.0f;
  ps->main.startSize = size;
  ps->main.startColor = color;
  ps->shape.enabled = false;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {{0.0f, 1.0f}};
  return ps;
}

TEST(ParticleDrawTest, EachParticleIsASoftTintedDot) {
  RenderFixture f;
  f.MakeCamera(Color::black());
  // A size of 2 gives a radius of 1. The red dot ends at x = 1 and the green one starts at x = 2,
  // so 0.9 is inside the red rim and 1.5 is clear of both.
  StillDots({0, 0, 0}, 2.0f, Color::red());
  StillDots({3, 0, 0}, 2.0f, Color::green())->SetSortingOrder(1);
  f.harness.Frames(2);
  EXPECT_TRUE(ColorNear(f.At({0, 0}), Color::red(), 0.05f)) << "full at the centre";
  EXPECT_TRUE(ColorNear(f.At({3, 0}), Color::green(), 0.05f));
  const Color rim = f.At({0.9f, 0});
  EXPECT_GT(rim.r, 0.0f);
  EXPECT_LT(rim.r, 0.5f) << "fading towards the rim";
  EXPECT_TRUE(ColorNear(f.At({1.5f, 0}), Color::black())) << "nothing outside the dot";
}

TEST(ParticleDrawTest, TrailsAndLinesDrawAsRibbons) {
  RenderFixture f;
  f.MakeCamera(Color::black());
  GameObject* line = GameObject::Create("line");
  auto* lr = line->AddComponent<LineRenderer>();
  // The width is centred on the line: 0.4 at y = 2 covers 1.8 to 2.2, which leaves 2.5 black.
  lr->SetPositions({{-3, 2, 0}, {3, 2, 0}});
  lr->SetWidth(0.4f, 0.4f);
  lr->SetColors(Color::blue(), Color::blue());

  GameObject* comet = GameObject::Create("comet");
  comet->transform()->SetPosition({-3, -2, 0});
  auto* trail = comet->AddComponent<TrailRenderer>();
  trail->time = 10.0f;
  trail->SetWidth(0.5f, 0.5f);
  trail->SetColors(Color::yellow(), Color::yellow());
  // A frame runs before each move, so the trail can pick up each position on the way from x = -3
  // to 3. The extra frame after the loop takes in the last one. The sample at x = 0 is then well
  // behind the comet.
  for (int i = 0; i < 6; ++i) {
    f.harness.Frame();
    comet->transform()->SetPosition(comet->transform()->position() + Vector3(1, 0, 0));
  }
  f.harness.Frame();
  EXPECT_TRUE(ColorNear(f.At({0, 2}), Color::blue()));
  EXPECT_TRUE(ColorNear(f.At({0, 2.5f}), Color::black())) << "only as wide as asked";
  EXPECT_TRUE(ColorNear(f.At({0, -2}), Color::yellow())) << "the trail left behind the comet";
  EXPECT_TRUE(ColorNear(f.At({0, -1.5f}), Color::black()));
}

}  // namespace
}  // namespace wobu

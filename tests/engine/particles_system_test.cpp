/*
 * Drives particle systems through the harness with fixed time steps and compares their particles,
 * counts and collected geometry with values worked out by hand. MakeSystem gives a quiet system
 * that emits nothing by itself, and each test switches on just what it needs, by settings or by
 * calling Emit. Time passes only through the harness's frames, so a count follows from the number
 * of frames times the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

HarnessOptions Step(double delta) {
  HarnessOptions o;
  o.delta = delta;
  return o;
}

// A still system whose particles outlive the test, set up as a builder would (before it wakes
// and starts playing).
template <typename Configure>
ParticleSystem* MakeSystem(const char* name, Configure configure) {
  // While the scope lives the new system does not wake, so configure can still change settings
  // that are read on waking, such as playOnAwake and startDelay.
  BuildScope scope;
  GameObject* go = GameObject::Create(name);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.startLifetime = 100.0f;
  ps->main.startSpeed = 0.0f;
  ps->emission.rateOverTime = 0.0f;
  // Runs after the quiet defaults, so a test can override them.
  configure(*ps);
  return ps;
}

// The system is already awake and playing when this returns, so fields set afterwards affect
// particles emitted from then on.
ParticleSystem* MakeSystem(const char* name = "fx") {
  return MakeSystem(name, [](ParticleSystem&) {});
}

// Reads the lifetime each particle was given at birth, which does not shrink as it ages.
std::vector<float> Lifetimes(const ParticleSystem* ps) {
  std::vector<float> out;
  for (const auto& p : ps->particles()) out.push_back(p.startLifetime);
  return out;
}

TEST(ParticleSystemTest, StartLifetimeFollowsEachOfItsFourForms) {
  struct Case {
    const char* label;
    MinMaxCurve lifetime;
    float mean, low, high;  // the sample's mean and the range it must fill
    bool spread;            // values differ between particles
  };
  // The low and high values include the multiplier: in the last case the curves sit at 5 and 15,
  // and the factor of 2 makes that 10 to 30.
  const Case cases[] = {
      {"constant", MinMaxCurve(20.0f), 20, 20, 20, false},
      {"curve over the duration", MinMaxCurve(1.0f, AnimationCurve::Linear(0, 10, 1, 30)), 20, 10, 30, true},
      {"two constants", MinMaxCurve(10.0f, 30.0f), 20, 10, 30, true},
      {"two curves", MinMaxCurve(2.0f, AnimationCurve::Constant(0, 1, 5), AnimationCurve::Constant(0, 1, 15)), 20, 10,
       30, true},
  };
  for (const auto& k : cases) {
    Harness h(Step(0.01));
    ParticleSystem* ps = MakeSystem("fx", [&](ParticleSystem& s) {
      s.main.duration = 1.0f;
      s.main.loop = false;
      // 3000 particles a second for one second stay under this cap, and the shortest lifetime of
      // 10 seconds outlasts the run, so the sample is complete.
      s.main.maxParticles = 10000;
      s.main.startLifetime = k.lifetime;
      s.emission.rateOverTime = 3000.0f;
    });
    h.Frames(100);  // the whole duration; nothing has died yet
    const auto life = Lifetimes(ps);
    ASSERT_NEAR(static_cast<double>(life.size()), 3000.0, 2.0) << k.label;
    const double mean = std::accumulate(life.begin(), life.end(), 0.0) / life.size();
    const auto [lo, hi] = std::minmax_element(life.begin(), life.end());
    // Values spread evenly over 20 have a deviation of about 5.8, so the mean of 3000 of them
    // strays by about 0.1; 0.4 leaves room for that.
    EXPECT_NEAR(mean, k.mean, 0.4) << k.label;
    EXPECT_GE(*lo, k.low - 1e-3f) << k.label;
    EXPECT_LE(*hi, k.high + 1e-3f) << k.label;
    if (k.spread) {
      EXPECT_LT(*lo, k.low + 0.5f) << k.label << " reaches its low end";
      EXPECT_GT(*hi, k.high - 0.5f) << k.label << " reaches its high end";
    }
    EXPECT_FLOAT_EQ(k.lifetime.MaxValue(), k.high) << k.label;
  }
}

TEST(ParticleSystemTest, RandomValuesVaryUniformlyAndReplayFromAFixedSeed) {
  Harness h;
  ParticleSystem* a = MakeSystem("a");
  ParticleSystem* b = MakeSystem("b");
  for (ParticleSystem* ps : {a, b}) {
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 99;
    ps->main.startLifetime = MinMaxCurve(0.0f, 1.0f);
    ps->main.maxParticles = 5000;
    // Both systems were already playing when the seed was set. Stopping and playing again starts a
    // new run that uses it.
    ps->Stop();
    ps->Play();
    ps->Emit(4000);
  }
  EXPECT_EQ(Lifetimes(a), Lifetimes(b));
  const auto life = Lifetimes(a);
  double sum = 0, sq = 0;
  for (float v : life) {
    sum += v;
    sq += v * v;
  }
  const double mean = sum / life.size();
  EXPECT_NEAR(mean, 0.5, 0.02);
  // A uniform draw between 0 and 1 has a variance of 1/12, about 0.083. Values bunched in the
  // middle would pass the check of the mean but fail here.
  EXPECT_NEAR(sq / life.size() - mean * mean, 1.0 / 12.0, 0.01) << "the variance of a uniform draw";
}

TEST(ParticleSystemTest, RateAndBurstsEmitTheirCounts) {
  Harness h(Step(0.05));
  ParticleSystem* rate = MakeSystem("rate", [](ParticleSystem& s) {
    s.main.duration = 1.0f;
    s.emission.rateOverTime = 10.0f;
  });
  ParticleSystem* bursts = MakeSystem("bursts", [](ParticleSystem& s) {
    s.main.duration = 1.0f;
    // Five at the start, three at 0.5 and 0.7, and one that never comes.
    s.emission.bursts = {{0.0f, 5.0f}, {0.5f, 3.0f, 2, 0.2f}, {0.3f, 50.0f, 1, 0.01f, 0.0f}};
  });
  ParticleSystem* repeat = MakeSystem("repeat", [](ParticleSystem& s) {
    s.main.duration = 1.0f;
    // A cycle count of 0 repeats until the pass ends: at 0, 0.25, 0.5 and 0.75, and again from the
    // start of the next pass.
    s.emission.bursts = {{0.0f, 1.0f, 0, 0.25f}};  // every quarter second of each pass
  });
  struct Row {
    int frames;  // of 0.05 s, in all
    int rate, bursts, repeat;
  };
  // Rows give running totals, as nothing dies. After 22 frames, 1.1 s have passed: the rate gave
  // 11, the bursts 5 + 3 + 3 and then 5 more from the second pass, which makes 16, and the
  // repeating burst 4 + 1.
  const Row rows[] = {
      {1, 0, 5, 1}, {2, 1, 5, 1}, {11, 5, 8, 3}, {14, 7, 11, 3}, {19, 9, 11, 4}, {22, 11, 16, 5}, {39, 19, 22, 8},
  };
  int done = 0;
  for (const auto& r : rows) {
    // Runs only the frames still missing, because a row counts from the start of the test.
    h.Frames(r.frames - done);
    done = r.frames;
    EXPECT_EQ(rate->particleCount(), r.rate) << "after " << r.frames << " frames";
    EXPECT_EQ(bursts->particleCount(), r.bursts) << "after " << r.frames << " frames";
    EXPECT_EQ(repeat->particleCount(), r.repeat) << "after " << r.frames << " frames";
  }
}

TEST(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  Harness h(Step(0.1));
  ParticleSystem* ps = MakeSystem("fx", [](ParticleSystem& s) {
    s.main.startLifetime = 1.0f;
    s.emission.rateOverTime = 20.0f;
  });
  GameObject* child = GameObject::Create("spark", ps->transform());
  auto* sub = child->AddComponent<ParticleSystem>();
  // Keeps the default emission, unlike systems from MakeSystem, so the child has particles of its
  // own to check.
  sub->main.startLifetime = 1.0f;
  h.Frames(5);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(sub->isPlaying()) << "children stop with their parent";
  const int left = ps->particleCount();
  h.Frame();
  EXPECT_LE(ps->particleCount(), left) << "no new particles";
  EXPECT_GT(ps->particleCount(), 0) << "the old ones live on";
  // With the frame before, 1.1 s have passed since the stop, longer than the one-second life of
  // even the youngest particle.
  h.Frames(10);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  h.Frames(5);
  EXPECT_TRUE(ps->isPlaying());
  ps->Clear(false);
  EXPECT_EQ(ps->particleCount(), 0);
  // The child's earlier particles have died by now as well, so finding some here also shows that
  // Play on the parent started the child again.
  EXPECT_GT(sub->particleCount(), 0) << "only its own without children";
  h.Frames(2);
  EXPECT_GT(ps->particleCount(), 0) << "a cleared system keeps emitting";
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(sub->particleCount(), 0);
}

TEST(ParticleSystemTest, PauseFreezesAndAFinishedOneShotStopsPlaying) {
  Harness h(Step(0.1));
  ParticleSystem* ps = MakeSystem("fx", [](ParticleSystem& s) {
    s.main.duration = 0.5f;
    s.main.loop = false;
    s.main.startLifetime = 1.0f;
    s.emission.bursts = {{0.0f, 4.0f}};
  });
  h.Frame();
  ASSERT_EQ(ps->particleCount(), 4);
  ps->Pause();
  const float age = ps->particles()[0].age();
  h.Frames(5);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FLOAT_EQ(ps->particles()[0].age(), age);
  // Playing after a pause carries on from 0.1 s. Five more frames bring it to 0.6 s, past the
  // duration of 0.5 but within the particles' life of 1 s; the five after that reach 1.1 s, when
  // the last are gone.
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  h.Frames(5);
  EXPECT_TRUE(ps->isPlaying()) << "the duration is over but particles live";
  EXPECT_FALSE(ps->isEmitting());
  h.Frames(5);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, StartDelayAndPlayOnAwakeAcrossDeactivation) {
  Harness h(Step(0.1));
  ParticleSystem* ps = MakeSystem("fx", [](ParticleSystem& s) {
    s.main.startDelay = 0.25f;
    s.emission.bursts = {{0.0f, 2.0f}};
  });
  // Two frames make 0.2 s, still short of the delay of 0.25; the third makes 0.3 and lets the
  // burst out.
  h.Frames(2);
  EXPECT_EQ(ps->particleCount(), 0) << "still waiting";
  h.Frame();
  EXPECT_EQ(ps->particleCount(), 2);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0) << "deactivation clears";
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying()) << "play on awake plays again";
  // The delay counts from zero again after the reactivation, so it takes three frames once more.
  h.Frames(3);
  EXPECT_EQ(ps->particleCount(), 2);

  ParticleSystem* idle = MakeSystem("idle", [](ParticleSystem& s) {
    s.main.playOnAwake = false;
    s.emission.bursts = {{0.0f, 2.0f}};
  });
  h.Frames(3);
  EXPECT_FALSE(idle->isPlaying());
  // Switching the object off and on must not start a system that is not set to play on awake.
  idle->gameObject()->SetActive(false);
  idle->gameObject()->SetActive(true);
  h.Frames(3);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->particleCount(), 0);
}

TEST(ParticleSystemTest, ShapesPlaceAndAimParticles) {
  Harness h;
  ParticleSystem* cone = MakeSystem("cone");
  cone->main.startSpeed = 2.0f;
  cone->shape.shapeType = ParticleSystemShapeType::Cone;
  cone->shape.radius = 0.0f;
  cone->shape.angle = 30.0f;
  ParticleSystem* circle = MakeSystem("circle");
  circle->shape.shapeType = ParticleSystemShapeType::Circle;
  circle->shape.radius = 2.0f;
  circle->shape.radiusThickness = 0.0f;
  ParticleSystem* box = MakeSystem("box");
  box->shape.shapeType = ParticleSystemShapeType::Box;
  box->shape.scale = {2, 4, 1};
  box->shape.position = {10, 0, 0};
  // No frame runs after this, so positions and velocities are exactly those given at birth.
  for (ParticleSystem* ps : {cone, circle, box}) ps->Emit(300);
  float widest = 0;
  for (const auto& p : cone->particles()) {
    EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
    // The angle away from straight up, in degrees; the factor converts from radians. Both sides
    // count alike because of the absolute x.
    const float off = std::atan2(std::fabs(p.velocity.x), p.velocity.y) * 57.29578f;
    EXPECT_LE(off, 30.0f + 1e-3f);
    widest = std::max(widest, off);
  }
  EXPECT_GT(widest, 25.0f) << "the fan is used";
  for (const auto& p : circle->particles()) EXPECT_NEAR(p.position.magnitude(), 2.0f, 1e-4f) << "on the rim";
  for (const auto& p : box->particles()) {
    // The box is centred on its own position and scale is its full size, so x runs from 9 to 11
    // and y from -2 to 2.
    EXPECT_LE(std::fabs(p.position.x - 10), 1.0f + 1e-5f);
    EXPECT_LE(std::fabs(p.position.y), 2.0f + 1e-5f);
  }
}

TEST(ParticleSystemTest, GravityAndSimulationSpaceMoveParticles) {
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    Harness h(Step(0.1));
    ParticleSystem* ps = MakeSystem();
    ps->main.gravityModifier = 1.0f;
    ps->main.simulationSpace = space;
    ps->shape.enabled = false;
    ps->Emit(1);
    h.Frames(10);
    ASSERT_EQ(ps->particleCount(), 1);
    // Ten steps of 0.1 s make one second of gravity from rest, so the speed equals the
    // acceleration.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
    // Moved after the last frame, so only the conversion done while collecting can shift the quad:
    // to 5 in local space, not at all in world space.
    ps->transform()->SetPosition({5, 0, 0});
    std::vector<ParticleQuad> quads;
    ps->CollectQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    const float expectedX = space == ParticleSystemSimulationSpace::Local ? 5.0f : 0.0f;
    EXPECT_NEAR(quads[0].center.x, expectedX, 1e-4f) << "local particles travel with their emitter";
  }
}

TEST(ParticleSystemTest, QuadsTakeColourAndSizeOverLifetime) {
  Harness h(Step(0.25));
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = 1.0f;
  ps->main.startSize = 2.0f;
  ps->main.startColor = Color(1, 0.5f, 0, 1);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = Gradient::Between(Color::white(), Color(1, 1, 1, 0));
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
  ps->transform()->SetLocalScale({3, 3, 3});
  ps->Emit(1);
  h.Frames(2);
  std::vector<ParticleQuad> quads;
  ps->CollectQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  // Two steps of 0.25 s are half of the one-second life. The start size of 2, times the emitter's
  // scale of 3, times the curve's 0.5 gives 3.
  EXPECT_NEAR(quads[0].size, 2.0f * 3.0f * 0.5f, 1e-4f) << "half-way through its life, on a scaled emitter";
  EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(quads[0].color.g, 0.5f, 1e-4f) << "the start colour is kept";
}

TEST(ParticleSystemTest, ParticleTrailsFollowTheirParticle) {
  Harness h(Step(0.1));
  ParticleSystem* ps = MakeSystem();
  ps->main.startLifetime = 2.0f;
  ps->main.startSpeed = 1.0f;
  ps->shape.enabled = false;
  ps->trails.enabled = true;
  // Given as a share of the particle's life: 0.25 of 2 s is 0.5 s, which at speed 1 makes a trail
  // about 0.5 long.
  ps->trails.lifetime = 0.25f;  // half a second of a two-second life
  // The particle moves 0.1 in a frame, more than this distance, so each frame can add a point.
  // Half a second holds about five of them, and the checks below allow 5 to 7.
  ps->trails.minVertexDistance = 0.05f;
  ps->Emit(1);
  h.Frames(10);
  std::vector<StripVertex> vertices;
  std::vector<int> lengths;
  ps->CollectTrails(vertices, lengths);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_GE(lengths[0], 5);
  EXPECT_LE(lengths[0], 7);
  EXPECT_NEAR(vertices.front().position.y, ps->particles()[0].position.y, 1e-5f) << "head at the particle";
  // Points run from head to tail, so the last one of the first strip is the oldest. Its distance
  // from the head may fall short of 0.5 by about a step, but not exceed it.
  EXPECT_GT(vertices.front().position.y - vertices[lengths[0] - 1].position.y, 0.35f);
  EXPECT_LE(vertices.front().position.y - vertices[lengths[0] - 1].position.y, 0.5f + 1e-4f);
}

}  // namespace
}  // namespace wobu

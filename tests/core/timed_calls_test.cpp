/*
 * Checks the delayed calls that a Behaviour can own: frame waits, scaled and real-time waits,
 * progress sweeps and interval timers. Each test builds a Fixture, starts calls on its owner,
 * advances the harness by frames or seconds, and then looks at what the callbacks recorded. The
 * callbacks capture locals by reference, so those locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/BehaviourExtensions.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

using namespace BehaviourExtensions;

class Owner : public Behaviour {};

// The harness is declared first because members are initialised in that order, and it has to exist
// before the owner is created.
struct Fixture {
  Harness h;
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
};

TEST(TimedCallsTest, WaitForFrameZeroIsInlineAndTwoIsTwoFramesLater) {
  Fixture f;
  int calls = 0;
  // With a count of 0 the callback has already run when the call returns.
  CallWaitForFrame(f.owner, 0, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  const int64_t start = Time::frameCount();
  int64_t calledAt = -1;
  CallWaitForFrame(f.owner, 2, [&] { calledAt = Time::frameCount(); });
  f.h.Frames(3);
  EXPECT_EQ(calledAt, start + 2);
}

TEST(TimedCallsTest, SweepsStartAtZeroEndAtExactlyOneThenCallback) {
  struct Case {
    const char* name;
    float duration;
    int which;  // 0 lerp, 1 fixed, 2 smooth, 3 realtime
  };
  // 0.337 s is about 20.2 frames, so the last step would overshoot and has to be clamped to give
  // exactly 1. A length of zero still delivers both ends, 0 inside the call and 1 later.
  const Case cases[] = {{"lerp", 0.5f, 0}, {"fixed", 0.5f, 1}, {"smooth", 0.5f, 2}, {"realtime", 0.5f, 3},
                        {"lerp zero", 0.0f, 0}, {"lerp odd", 0.337f, 0}};
  for (const Case& c : cases) {
    Fixture f;
    std::vector<float> values;
    std::vector<int> order;
    // In order, 0 stands for a progress call and 1 for the final callback.
    auto progress = [&](float t) {
      values.push_back(t);
      order.push_back(0);
    };
    auto done = [&] { order.push_back(1); };
    switch (c.which) {
      case 0: CallLerp(f.owner, c.duration, progress, done); break;
      case 1: CallFixedLerp(f.owner, c.duration, progress, done); break;
      case 2: CallLerpSmooth(f.owner, c.duration, progress, done); break;
      default: CallLerpRealtime(f.owner, c.duration, progress, done); break;
    }
    ASSERT_EQ(values.size(), 1u) << c.name << ": progress(0) inside the call";
    EXPECT_EQ(values.front(), 0.0f) << c.name;
    // Two seconds, four times the longest sweep, so a second callback would show up in the count.
    f.h.Frames(120);
    EXPECT_EQ(values.back(), 1.0f) << c.name;
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), 1) << c.name << ": the callback comes last";
    EXPECT_EQ(std::count(order.begin(), order.end(), 1), 1) << c.name;
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]) << c.name;
  }
}

TEST(TimedCallsTest, StoppingASweepSuppressesTheRest) {
  Fixture f;
  std::vector<float> values;
  bool done = false;
  SequenceHandle handle = CallLerp(f.owner, 1.0f, [&](float t) { values.push_back(t); }, [&] { done = true; });
  f.h.Frames(3);
  // Only three of the sweep's 60 frames have run, so plenty of progress calls are left to
  // suppress.
  SafeStop(f.owner, handle);
  const size_t seen = values.size();
  f.h.Frames(120);
  EXPECT_EQ(values.size(), seen);
  EXPECT_FALSE(done);
  SequenceHandle empty;
  SafeStop(f.owner, empty);  // ignored
}

TEST(TimedCallsTest, ScaledWaitsPauseAtTimeScaleZeroRealTimeOnesDoNot) {
  Fixture f;
  Time::SetTimeScale(0.0f);
  bool scaled = false;
  bool real = false;
  float lastReal = -1.0f;
  CallWaitForSeconds(f.owner, 0.5f, [&] { scaled = true; });
  CallWaitForRealTimeSeconds(f.owner, 0.5f, [&](float e) { lastReal = e; }, [&] { real = true; });
  f.h.RunSeconds(1.0);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  EXPECT_EQ(lastReal, 0.5f) << "the real-time sweep ends on exactly its length";
  Time::SetTimeScale(1.0f);
  // The scaled wait has at most its full 0.5 s left, so 0.6 s is enough.
  f.h.RunSeconds(0.6);
  EXPECT_TRUE(scaled);
}

TEST(TimedCallsTest, ElapsedSweepMayOvershootThenCallsBack) {
  Fixture f;
  std::vector<float> values;
  bool done = false;
  // This form reports elapsed seconds, not a ratio from 0 to 1, and does not clamp the last value.
  CallWaitForSeconds(f.owner, 0.1f, [&](float t) { values.push_back(t); }, [&] { done = true; });
  EXPECT_EQ(values, std::vector<float>{0.0f});
  f.h.Frames(10);
  EXPECT_TRUE(done);
  EXPECT_GE(values.back(), 0.1f);
  // Only the final value may reach the length; the one before it is still short of it.
  EXPECT_LT(values[values.size() - 2], 0.1f);
}

TEST(TimedCallsTest, TimersTickPerInterval) {
  Fixture f;
  std::vector<int> ticks;
  bool done = false;
  // 1/60 s frames, 0.1 s interval, 0.5 s total: tick(1) at once, then 2..5 (the fifth interval
  // may land on the same frame as the end).
  CallTimer(f.owner, 0.5f, 0.1f, [&](int n) { ticks.push_back(n); }, [&] { done = true; });
  EXPECT_EQ(ticks, std::vector<int>{1});
  f.h.Frames(40);
  EXPECT_TRUE(done);
  ASSERT_GE(ticks.size(), 5u);
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], static_cast<int>(i) + 1);

  std::vector<int> realTicks;
  bool realDone = false;
  Time::SetTimeScale(0.0f);
  // Ticks fall at 0, 0.25, 0.5, 0.75 and 1.0 s, so the one that coincides with the end is
  // delivered too. The time scale of 0 must not hold them up.
  CallTimerRealtime(f.owner, 1.0f, 0.25f, [&](int n) { realTicks.push_back(n); }, [&] { realDone = true; });
  f.h.RunSeconds(1.1);
  EXPECT_TRUE(realDone);
  EXPECT_EQ(realTicks, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(TimedCallsTest, DeactivatingOrDestroyingTheOwnerEndsCallsSilently) {
  for (int destroy = 0; destroy < 2; ++destroy) {
    Fixture f;
    int calls = 0;
    CallWaitForSeconds(f.owner, 0.1f, [&] { ++calls; });
    // The 100 makes a wrong total tell which callback ran. The progress(0) made inside the call
    // adds nothing.
    CallLerp(f.owner, 0.1f, [&](float t) { calls += t == 1.0f ? 100 : 0; }, [&] { ++calls; });
    if (destroy) {
      Destroy(f.owner->gameObject());
    } else {
      f.owner->gameObject()->SetActive(false);
    }
    // Half a second, well past the 0.1 s that both calls would have needed.
    f.h.Frames(30);
    EXPECT_EQ(calls, 0) << destroy;
  }
}

}  // namespace
}  // namespace wobu

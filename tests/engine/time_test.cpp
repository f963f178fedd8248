/*
 * Drives the engine clocks one simulated frame at a time through a Harness and checks fixed steps,
 * scaled and unscaled time, calendar conversion and the UTC clock. Each clock test builds its own
 * Harness, and with the default settings 60 frames make one second.
 */
#include <gtest/gtest.h>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

class StepCounter : public Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(TimeTest, FixedStepsPerFrameFollowTheTimeScale) {
  struct Case {
    double frame;
    float scale;
    float fixed;
    int frames;
    int expected;
  };
  // The expected count is frames x min(frame, 1/3) x scale / fixed, rounded down. Sixty frames of
  // 1/60 s make 1 s, so 50 steps of 0.02 s; the capped frame of 1/3 s holds 16.67 steps, so 16
  // run.
  const Case cases[] = {
      {0.02, 1.0f, 0.02f, 10, 10},  {0.02, 2.0f, 0.02f, 10, 20}, {0.02, 0.5f, 0.02f, 10, 5},
      {0.02, 0.0f, 0.02f, 10, 0},   {1.0 / 60, 1.0f, 0.02f, 60, 50}, {0.02, 1.0f, 0.01f, 10, 20},
      {1.0, 1.0f, 0.02f, 1, 16},  // the frame is capped at maximumDeltaTime (1/3 s)
  };
  for (const Case& c : cases) {
    HarnessOptions o;
    o.delta = c.frame;
    Harness h(o);
    Time::SetTimeScale(c.scale);
    Time::SetFixedDeltaTime(c.fixed);
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    h.Frames(c.frames);
    EXPECT_EQ(counter->steps, c.expected) << "frame " << c.frame << " scale " << c.scale << " fixed " << c.fixed;
  }
}

TEST(TimeTest, ScaledAndUnscaledClocks) {
  Harness h;
  Time::SetTimeScale(0.0f);
  h.Frames(60);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
  EXPECT_EQ(Time::frameCount(), 60);
  Time::SetTimeScale(2.0f);
  h.Frame();
  EXPECT_NEAR(Time::deltaTime(), 2.0 / 60, 1e-6);
}

TEST(DateTimeTest, CivilDatesTicksAndBinaryForm) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  const DateTime d(2024, 2, 29, 13, 45, 10, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 10);
  EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
  EXPECT_EQ(d.ToString(), "2024/02/29 13:45:10");
  EXPECT_EQ(DateTime::FromBinary(d.ToBinary()).Ticks(), d.Ticks());
  EXPECT_EQ(DateTime::FromBinary(d.ToBinary()).Kind(), DateTimeKind::Utc);
  // The kind sits in the top two bits of the binary form, so the shift leaves 1 for Utc.
  EXPECT_EQ(static_cast<uint64_t>(d.ToBinary()) >> 62, 1u);
  auto parsed = DateTime::Parse("2024/02/29 13:45:10");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Ticks(), d.Ticks());
  // 2023 is not a leap year, so the day is refused rather than rolled over to 1 March.
  EXPECT_FALSE(DateTime::Parse("2023/02/29"));
  EXPECT_FALSE(DateTime::Parse("not a date"));
}

TEST(HarnessTest, UtcClockMovesWithFramesAndOnDemand) {
  HarnessOptions o;
  o.utcStart = DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  Harness h(o);
  h.Frames(60);
  EXPECT_NEAR((DateTime::UtcNow() - o.utcStart).TotalSeconds(), 1.0, 1e-3);
  // 86400 s is one day, so 1 January becomes the 2nd.
  h.AdvanceUtc(86400);
  EXPECT_EQ(DateTime::UtcNow().Day(), 2);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6) << "moving the date does not move real time";
}

}  // namespace
}  // namespace wobu

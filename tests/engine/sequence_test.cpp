/*
 * Checks when coroutine sequences start, wait, resume and end. An Owner component starts each one,
 * the harness advances frames, and most of the coroutines append words to a vector, so the order
 * and the moment of each step can be read from it. A word that never appears shows that a sequence
 * was stopped. The coroutines hold only a pointer to their vector or counter, so that must live as
 * long as they can still resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

class Owner : public Behaviour {};

// "start" marks the part that runs before the first wait and "after" the part beyond it, so the
// vector tells how far the sequence got.
Sequence Record(std::vector<std::string>* log, float seconds) {
  log->push_back("start");
  co_await WaitSeconds(seconds);
  log->push_back("after");
}

Sequence RecordReal(std::vector<std::string>* log, float seconds) {
  co_await WaitRealSeconds(seconds);
  log->push_back("real");
}

Sequence Inner(std::vector<std::string>* log) {
  log->push_back("inner-begin");
  co_await NextFrame();
  log->push_back("inner-end");
}

Sequence Outer(std::vector<std::string>* log) {
  log->push_back("outer-begin");
  co_await Inner(log);
  log->push_back("outer-end");
}

// Waits a frame first, so the exception is raised while the scheduler resumes it and not inside
// StartSequence.
Sequence Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

// Members are built in this order, so the engine is up before the object is created, and it is
// torn down last.
struct Fixture {
  Harness h;
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
  std::vector<std::string> log;
};

TEST(SequenceTest, RunsInlineUntilFirstWaitThenOnLaterFrames) {
  Fixture f;
  f.owner->StartSequence(Record(&f.log, 0.1f));
  EXPECT_EQ(f.log, std::vector<std::string>{"start"});
  // The 0.1 s wait must outlast five frames and be over after seven, so these counts depend on the
  // harness's default frame time.
  f.h.Frames(5);
  EXPECT_EQ(f.log.size(), 1u);
  f.h.Frames(2);
  EXPECT_EQ(f.log.back(), "after");
}

TEST(SequenceTest, StoppedByHandleDeactivationOrDestructionWithoutContinuing) {
  for (int how = 0; how < 3; ++how) {
    Fixture f;
    SequenceHandle handle = f.owner->StartSequence(Record(&f.log, 0.05f));
    EXPECT_TRUE(handle.IsRunning());
    if (how == 0) handle.Stop();
    if (how == 1) f.owner->gameObject()->SetActive(false);
    if (how == 2) Destroy(f.owner->gameObject());
    f.h.Frames(10);
    EXPECT_FALSE(handle.IsRunning()) << how;
    EXPECT_EQ(f.log, std::vector<std::string>{"start"}) << how;
    // Beyond not resuming, the stopped sequence must also be gone from the scheduler.
    EXPECT_EQ(f.h.engine().scheduler().LiveCount(), 0u) << how;
  }
}

TEST(SequenceTest, TimeScaleZeroPausesScaledWaitsButNotRealOnes) {
  Fixture f;
  Time::SetTimeScale(0.0f);
  f.owner->StartSequence(Record(&f.log, 0.1f));
  f.owner->StartSequence(RecordReal(&f.log, 0.1f));
  f.h.Frames(30);
  // Thirty frames at scale zero leave the scaled wait untouched; it finishes only once the scale
  // is back at one.
  EXPECT_EQ(f.log, (std::vector<std::string>{"start", "real"}));
  Time::SetTimeScale(1.0f);
  f.h.Frames(10);
  EXPECT_EQ(f.log.back(), "after");
}

TEST(SequenceTest, AwaitingAnotherSequenceRunsItInline) {
  Fixture f;
  f.owner->StartSequence(Outer(&f.log));
  EXPECT_EQ(f.log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  f.h.Frame();
  // One frame brings both endings: the outer sequence goes on in the same frame its inner one
  // finishes, with no extra frame between.
  EXPECT_EQ(f.log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST(SequenceTest, AnErrorEndsTheSequenceWithALogLine) {
  Fixture f;
  LogCapture capture;
  SequenceHandle h = f.owner->StartSequence(Throws());
  f.h.Frames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(capture.Count(LogLevel::Error, "boom"), 1);
}

TEST(SequenceTest, RefusedOnAnInactiveObject) {
  Fixture f;
  f.owner->gameObject()->SetActive(false);
  LogCapture capture;
  SequenceHandle h = f.owner->StartSequence(Record(&f.log, 0.1f));
  EXPECT_FALSE(h.IsRunning());
  // Not even the part before the first wait may run, so "start" is absent too.
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(capture.Count(LogLevel::Warning, "inactive"), 1);
}

Sequence StepWaiter(int* steps) {
  for (;;) {
    co_await NextPhysicsStep();
    ++*steps;
  }
}

TEST(SequenceTest, PhysicsStepWaitsResumeOncePerStep) {
  HarnessOptions o;
  o.delta = 0.04;  // two physics steps of 0.02 per frame
  Harness h(o);
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  int steps = 0;
  owner->StartSequence(StepWaiter(&steps));
  h.Frames(5);
  // Five frames of 0.04 s hold ten steps of 0.02 s; resuming once per frame would give 5.
  EXPECT_EQ(steps, 10);
}

}  // namespace
}  // namespace wobu

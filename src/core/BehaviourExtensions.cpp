/*
 * Runs callbacks after a wait, or repeatedly during one, by means of coroutines. The public Call
 * functions pick one of the private sequences and start it on the owner; the sequence then waits,
 * measures time and invokes the callbacks. The variants differ mainly in their clock: scaled frame
 * time, physics steps, smoothed frame time or real time since startup. Callbacks are invoked
 * without a test, so an unused one must be a do-nothing function, not an empty std::function.
 */
#include "core/BehaviourExtensions.h"

#include <cmath>
#include <limits>

#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace wobu::BehaviourExtensions {
namespace {

// A sweep's step as a fraction of its duration; a zero or negative duration ends at once.
float StepFraction(float step, float duration) { return duration > 0.0f ? step / duration : 1.0f; }

// The callback is taken by value, here and in the other sequences, because the coroutine outlives
// the call that started it and a reference would dangle.
Sequence WaitFrames(int frames, Action act) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  act();
}

Sequence WaitSteps(int steps, Action act) {
  for (int i = 0; i < steps; ++i) co_await NextPhysicsStep();
  act();
}

Sequence WaitThen(float seconds, Action act) {
  co_await WaitSeconds(seconds);
  act();
}

// The end is tested only after a frame has passed, so even zero seconds takes one frame and
// reports progress twice. With 0.1 seconds and frames of 0.04, progress gets 0, 0.04, 0.08 and
// 0.12, then the callback runs.
Sequence ElapsedSweep(float seconds, ActionFloat progress, Action callback) {
  float t = 0.0f;
  progress(0.0f);
  for (;;) {
    co_await NextFrame();
    t += Time::deltaTime();
    progress(t);
    // The negated comparison also ends the loop if either value is NaN; a plain t >= seconds would
    // then loop forever.
    if (!(t < seconds)) break;
  }
  callback();
}

// Unlike ElapsedSweep, this tests the time before it waits, so zero or negative seconds goes
// straight to the final progress and the callback without waiting for a frame.
Sequence ElapsedSweepRealtime(float seconds, ActionFloat progress, Action callback) {
  const double start = Time::realtimeSinceStartupAsDouble();
  for (;;) {
    const float e = static_cast<float>(Time::realtimeSinceStartupAsDouble() - start);
    if (!(e < seconds)) break;
    progress(e);
    co_await NextFrame();
  }
  progress(seconds);
  callback();
}

// Chooses the delta time that Sweep adds; Fixed also makes it wait for physics steps instead of
// frames.
enum class SweepClock { Frame, Fixed, Smooth };

// Adds up fractions of the duration and replaces the one that reaches or passes 1 with exactly 1.
// With a duration of 0.5 and steps of 0.2, progress gets 0, 0.4, 0.8 and 1.
Sequence Sweep(SweepClock clock, float duration, ActionFloat progress, Action callback) {
  float t = 0.0f;
  progress(0.0f);
  for (;;) {
    float step;
    if (clock == SweepClock::Fixed) {
      co_await NextPhysicsStep();
      step = Time::fixedDeltaTime();
    } else {
      co_await NextFrame();
      step = clock == SweepClock::Smooth ? Time::smoothDeltaTime() : Time::deltaTime();
    }
    // A duration of zero or less yields a fraction of 1, so the sweep finishes on the first step
    // after progress(0).
    t += StepFraction(step, duration);
    if (t >= 1.0f) {
      progress(1.0f);
      callback();
      co_return;
    }
    progress(t);
  }
}

// Measures from a fixed start instead of adding up deltas, so rounding errors do not build up over
// a long sweep.
Sequence SweepRealtime(float duration, ActionFloat progress, Action callback) {
  const double start = Time::realtimeSinceStartupAsDouble();
  progress(0.0f);
  for (;;) {
    co_await NextFrame();
    const float e = static_cast<float>(Time::realtimeSinceStartupAsDouble() - start);
    // This test comes before the division below, so a zero duration ends the sweep and is never a
    // divisor.
    if (e >= duration) {
      progress(1.0f);
      callback();
      co_return;
    }
    progress(e / duration);
  }
}

// The accumulator carries the rest of each interval over, and a long frame can tick several times.
// With seconds 1, interval 0.4 and frames of 0.5, tick(1) comes at once, tick(2) leaves 0.1 over,
// tick(3) follows in the next frame, and then the callback runs.
Sequence Timer(float seconds, float interval, std::function<void(int)> tick, Action callback) {
  int counter = 1;
  tick(counter);
  float total = 0.0f;
  float accumulator = 0.0f;
  for (;;) {
    co_await NextFrame();
    const float dt = Time::deltaTime();
    total += dt;
    accumulator += dt;
    // A non-positive interval would tick forever within one frame; it ticks only once.
    while (interval > 0.0f && accumulator >= interval) {
      accumulator -= interval;
      ++counter;
      tick(counter);
    }
    if (!(total < seconds)) break;
  }
  callback();
}

// The tick number is worked out from the elapsed time, so a long frame reports only the latest
// one: with an interval of 1 and a first frame ending at 3.2 seconds, tick(1) is followed directly
// by tick(4).
Sequence TimerRealtime(float seconds, float interval, std::function<void(int)> tick, Action callback) {
  tick(1);
  const double start = Time::realtimeSinceStartupAsDouble();
  long last = 0;
  for (;;) {
    co_await NextFrame();
    const double e = Time::realtimeSinceStartupAsDouble() - start;
    const long n = interval > 0.0f ? static_cast<long>(std::floor(e / interval)) : 0;
    if (n != last) {
      last = n;
      tick(static_cast<int>(n + 1));
    }
    if (!(e < seconds)) break;
  }
  callback();
}

}  // namespace

// The running test lets callers use this before every start, as UpdateInformation does, without
// tracking whether a sequence was started or has ended.
void SafeStop(Component* /*owner*/, SequenceHandle& handle) {
  if (handle.IsRunning()) handle.Stop();
}

SequenceHandle CallWaitForOneFrame(Component* owner, Action act) { return CallWaitForFrame(owner, 1, std::move(act)); }

SequenceHandle CallWaitForFrame(Component* owner, int frameCount, Action act) {
  // The callback runs before the caller receives a handle, and the handle returned is empty, so
  // there is nothing to stop afterwards.
  if (frameCount <= 0) {
    act();
    return {};
  }
  return owner->StartSequence(WaitFrames(frameCount, std::move(act)));
}

SequenceHandle CallWaitForOnePhysicsStep(Component* owner, Action act) {
  return CallWaitForPhysicsSteps(owner, 1, std::move(act));
}

SequenceHandle CallWaitForPhysicsSteps(Component* owner, int stepCount, Action act) {
  if (stepCount <= 0) {
    act();
    return {};
  }
  return owner->StartSequence(WaitSteps(stepCount, std::move(act)));
}

// There is no shortcut for zero seconds as there is for zero frames: the callback is always left
// to the sequence.
SequenceHandle CallWaitForSeconds(Component* owner, float seconds, Action act) {
  return owner->StartSequence(WaitThen(seconds, std::move(act)));
}

SequenceHandle CallWaitForSeconds(Component* owner, float seconds, ActionFloat progress, Action callback) {
  return owner->StartSequence(ElapsedSweep(seconds, std::move(progress), std::move(callback)));
}

SequenceHandle CallWaitForRealTimeSeconds(Component* owner, float seconds, Action callback) {
  return CallWaitForRealTimeSeconds(owner, seconds, ActionExtensions::EmptyActionFloat(), std::move(callback));
}

SequenceHandle CallWaitForRealTimeSeconds(Component* owner, float seconds, ActionFloat progress, Action callback) {
  return owner->StartSequence(ElapsedSweepRealtime(seconds, std::move(progress), std::move(callback)));
}

SequenceHandle CallLerp(Component* owner, float duration, ActionFloat progress, Action callback) {
  return owner->StartSequence(Sweep(SweepClock::Frame, duration, std::move(progress), std::move(callback)));
}

SequenceHandle CallFixedLerp(Component* owner, float duration, ActionFloat progress, Action callback) {
  return owner->StartSequence(Sweep(SweepClock::Fixed, duration, std::move(progress), std::move(callback)));
}

SequenceHandle CallLerpSmooth(Component* owner, float duration, ActionFloat progress, Action callback) {
  return owner->StartSequence(Sweep(SweepClock::Smooth, duration, std::move(progress), std::move(callback)));
}

SequenceHandle CallLerpRealtime(Component* owner, float duration, ActionFloat progress, Action callback) {
  return owner->StartSequence(SweepRealtime(duration, std::move(progress), std::move(callback)));
}

SequenceHandle CallTimer(Component* owner, float seconds, float interval, std::function<void(int)> tick,
                         Action callback) {
  return owner->StartSequence(Timer(seconds, interval, std::move(tick), std::move(callback)));
}

SequenceHandle CallTimerRealtime(Component* owner, float seconds, float interval, std::function<void(int)> tick,
                                 Action callback) {
  return owner->StartSequence(TimerRealtime(seconds, interval, std::move(tick), std::move(callback)));
}

}  // namespace wobu::BehaviourExtensions

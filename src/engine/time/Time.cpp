/*
 * Reads and adjusts the TimeState of the current engine, which is looked up anew on each call.
 * During a fixed step the time and delta getters that depend on the phase answer with fixed
 * values, so the same script code works in both phases. The setters bound their input before
 * storing it.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace wobu {

TimeState& Time::State() { return Engine::Current().time(); }

float Time::deltaTime() {
  const TimeState& s = State();
  return s.inFixedTimeStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
  const TimeState& s = State();
  // The unscaled delta also gives the fixed step here.
  return s.inFixedTimeStep ? s.fixedDeltaTime : s.unscaledDeltaTime;
}
float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused too; the old value stays.
  if (!(seconds > 0.0001f)) {
    Log::Warning("fixedDeltaTime must be positive; kept " + std::to_string(State().fixedDeltaTime));
    return;
  }
  State().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  // NaN fails this comparison as well and becomes 0, which stops scaled time.
  if (!(scale >= 0.0f)) {
    Log::Warning("timeScale must not be negative; set to 0");
    scale = 0.0f;
  }
  State().timeScale = scale;
}
float Time::time() {
  const TimeState& s = State();
  // A float near 100000 seconds moves in steps of about 0.008; timeAsDouble avoids that loss.
  return static_cast<float>(s.inFixedTimeStep ? s.fixedTime : s.time);
}
double Time::timeAsDouble() {
  const TimeState& s = State();
  return s.inFixedTimeStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
int64_t Time::frameCount() { return State().frameCount; }
int64_t Time::fixedStepCount() { return State().fixedStepCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

}  // namespace wobu

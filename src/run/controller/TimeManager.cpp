/*
 * Sets the engine's time scale and fixed step from the values captured in Awake, so repeated speed
 * changes do not compound.
 */
#include "run/controller/TimeManager.h"

#include "engine/time/Time.h"

namespace wobu {

void TimeManager::Awake() {
  defaultTimeScale = Time::timeScale();
  defaultFixedDeltaTime = Time::fixedDeltaTime();
}

void TimeManager::ChangeTimeScale(float scale) {
  Time::SetTimeScale(scale);
  // Scale 1.5 turns a default step of 0.02 into 0.03.
  Time::SetFixedDeltaTime(defaultFixedDeltaTime * scale);
}

void TimeManager::Reset() {
  Time::SetTimeScale(defaultTimeScale);
  Time::SetFixedDeltaTime(defaultFixedDeltaTime);
}

void TimeManager::Stop() { Time::SetTimeScale(0.0f); }

}  // namespace wobu

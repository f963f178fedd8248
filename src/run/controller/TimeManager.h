#pragma once
#include "core/PersistentSingleton.h"

namespace wobu {

// Owns the engine's time scale during a run: the game speeds up with the score, and the fixed
// physics step follows, so physics keeps the same number of steps per scaled second.
class TimeManager : public PersistentSingleton<TimeManager> {
 public:
  float defaultTimeScale = 1.0f;
  float defaultFixedDeltaTime = 0.02f;

  void Awake() override;
  void ChangeTimeScale(float scale);
  // Back to the scale and step remembered at creation.
  void Reset();
  // Time stands still (dialogs count down in real time meanwhile); the step is left alone.
  void Stop();
};

}  // namespace wobu

#include "framework/dialogs/GamePause.h"

#include "engine/time/Time.h"

namespace wobu {
namespace {

struct PauseState {
  int holds = 0;
  float scaleBefore = 1.0f;
};

PauseState& State() {
  static PauseState state;
  return state;
}

}  // namespace

void GamePause::Hold() {
  PauseState& s = State();
  if (s.holds++ > 0) return;
  // The physics step is left as it is: with no scaled time passing no step is taken, and the
  // run's own speed-up (a larger step at a larger scale) is kept for when it resumes.
  s.scaleBefore = Time::timeScale();
  Time::SetTimeScale(0.0f);
}

void GamePause::Release() {
  PauseState& s = State();
  if (s.holds == 0) return;
  if (--s.holds > 0) return;
  // Someone who set a time of their own meanwhile keeps it.
  if (Time::timeScale() == 0.0f) Time::SetTimeScale(s.scaleBefore);
}

bool GamePause::IsHeld() { return State().holds > 0; }

void GamePause::Reset() { State() = PauseState{}; }

}  // namespace wobu

#pragma once

namespace wobu {

// Holds the game while a question about leaving it is up (the exit confirmation): the time
// scale goes to 0, so physics, animations and every scaled wait stand still where they are, and
// the scale from before comes back when the hold is released. Holds nest; the last release
// resumes. Taps meant for the game are the game's to ignore while it is held (IsHeld).
class GamePause {
 public:
  static void Hold();
  static void Release();
  static bool IsHeld();
  // Forgets every hold without touching the time (a fresh engine in tests).
  static void Reset();
};

}  // namespace wobu

#pragma once
#include <functional>
#include <string>

#include "core/ActionExtensions.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"

namespace wobu {

class Component;

// A countdown to a moment on the engine's UTC clock, owned by a component: every frame it hands
// the seconds left to `tick`, and once none are left it calls `done` (at once when the moment has
// passed). Reading the clock each frame, rather than counting frames, keeps it right across a
// pause of the app or a moved clock.
class UtcCountdown {
 public:
  static SequenceHandle Start(Component* owner, DateTime endUtc, std::function<void(double)> tick, Action done);

  // A hatch countdown's text: "3:05:10", the hours not limited to a day, the seconds rounded up.
  static std::string EggText(double seconds);
  // The free-coin countdown's text: "05", "01:05", "01:02:05" of the seconds rounded up.
  static std::string TimerText(double seconds);
};

}  // namespace wobu

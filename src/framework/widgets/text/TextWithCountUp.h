#pragma once
#include <functional>
#include <string>

#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"

namespace wobu {

// A text that counts a number from one value to another: coin balances, scores, prices. The
// sweep runs on the engine's smoothed game time (CallLerpSmooth), so it pauses while the game's
// time is stopped; it shows `format` ("{0}", "{0:#,0} coins") with the passing value at each step
// and ends exactly on `format` with the new value. An element that is not active in the scene
// shows the new value at once. A new count stops the one running.
//
//   auto* coins = go->AddComponent<TextWithCountUpInt>();   // it is the element's Text
//   coins->fontSize = 44;
//   coins->ChangeValue("{0:#,0}", 120);                     // 120 at once
//   coins->CountUpAnimation("{0:#,0}", 150, 0.5f);          // 120 ... 150 over half a second
//
// This base keeps no value; TextWithCountUpInt, TextWithCountUpFloat and
// TextWithCountUpInfiniteFloat remember theirs and count on from it.
class TextWithCountUp : public Text {
 public:
  // From `from` to `to`; the passing values are truncated toward zero.
  void CountUpAnimation(const std::string& format, int from, int to, float duration);
  void CountUpAnimation(const std::string& format, float from, float to, float duration);

  bool IsCounting() const { return countUpSequence.IsRunning(); }
  void StopCountUp() { countUpSequence.Stop(); }

 protected:
  // Stops the running count, then: inactive, step(1) at once; else a sweep calling step(t) for
  // t from 0 to exactly 1. `step` is called on this (live) text only.
  void StartCount(float duration, std::function<void(TextWithCountUp& self, float t)> step);

  // The handle of the running count.
  SequenceHandle countUpSequence;
};

}  // namespace wobu

#pragma once
#include <string>

#include "core/ActionExtensions.h"

namespace wobu {

// A rewarded video at a named place, as the event screens play one: success runs `onSuccess`;
// no network, not ready, failure and cancel show their notice ("AD/NONET", "AD/NOREADY",
// "AD/BREAK") in the message pop-up and change nothing.
class EventVideo {
 public:
  static void Play(const std::string& place, Action onSuccess);
};

}  // namespace wobu

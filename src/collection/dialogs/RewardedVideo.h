#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "services/ads/HuvrenVideoStatus.h"

namespace wobu {

// A rewarded video at a named place, as every collection screen plays one: success runs
// `onSuccess`; no network, not ready, failure and cancel show their notice ("AD/NONET",
// "AD/NOREADY", "AD/BREAK") in the message pop-up and run `onNoticeClosed` when it is closed.
// Shown and closed are only the video's own news and do nothing.
class RewardedVideo {
 public:
  static void Play(const std::string& place, Action onSuccess, Action onNoticeClosed = ActionExtensions::EmptyAction());
  // The same with a choice of which failures get a notice: `noticeOnFail` false leaves a
  // failed video silent (the get-avatar dialog's button), though `onNoticeClosed` still runs.
  static void Play(const std::string& place, Action onSuccess, Action onNoticeClosed, bool noticeOnFail);
  // What Play does with one status (tests drive it without the advertising stand-in).
  static void Answer(HuvrenVideoStatus status, const Action& onSuccess, const Action& onNoticeClosed, bool noticeOnFail);
};

}  // namespace wobu

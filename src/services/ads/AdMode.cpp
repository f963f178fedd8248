/*
 * Converts advertising modes and video results to and from text. ParseAdMode and ToString for
 * AdMode use the same five words, so a mode survives a round trip; a new mode needs an entry in
 * both.
 */
#include "services/ads/AdMode.h"

#include "services/ads/HuvrenVideoStatus.h"

namespace wobu {

// The match is exact and case-sensitive: "Ready" or an empty text gives no value, leaving the
// choice of a fallback to the caller.
std::optional<AdMode> ParseAdMode(const std::string& text) {
  if (text == "ready") return AdMode::Ready;
  if (text == "noready") return AdMode::NoReady;
  if (text == "nonet") return AdMode::NoNet;
  if (text == "fail") return AdMode::Fail;
  if (text == "cancel") return AdMode::Cancel;
  return std::nullopt;
}

const char* ToString(AdMode mode) {
  switch (mode) {
    case AdMode::Ready: return "ready";
    case AdMode::NoReady: return "noready";
    case AdMode::NoNet: return "nonet";
    case AdMode::Fail: return "fail";
    case AdMode::Cancel: return "cancel";
  }
  // Reached only by a value outside the enum, since the switch covers each named mode.
  return "ready";
}

const char* ToString(HuvrenVideoStatus status) {
  switch (status) {
    case HuvrenVideoStatus::NONET: return "NONET";
    case HuvrenVideoStatus::NOREADY: return "NOREADY";
    case HuvrenVideoStatus::SUCCESS: return "SUCCESS";
    case HuvrenVideoStatus::FAIL: return "FAIL";
    case HuvrenVideoStatus::CANCEL: return "CANCEL";
    case HuvrenVideoStatus::SHOW: return "SHOW";
    case HuvrenVideoStatus::CLOSE: return "CLOSE";
  }
  return "?";
}

const char* FailureNoticeTerm(HuvrenVideoStatus status) {
  switch (status) {
    case HuvrenVideoStatus::NONET: return "AD/NONET";
    case HuvrenVideoStatus::NOREADY: return "AD/NOREADY";
    case HuvrenVideoStatus::FAIL:
    // A failed and a cancelled video share one notice. SUCCESS, SHOW and CLOSE give a null
    // pointer, so callers must test the result before using it.
    case HuvrenVideoStatus::CANCEL: return "AD/BREAK";
    default: return nullptr;
  }
}

}  // namespace wobu

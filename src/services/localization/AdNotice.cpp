/*
 * Maps a video status to a localization term and then to its text, with nullopt passing through
 * both steps when there is nothing to show.
 */
#include "services/localization/AdNotice.h"

#include "services/localization/LocalizationManager.h"

namespace wobu {

std::optional<std::string> AdNotice::TermOf(HuvrenVideoStatus status) {
  switch (status) {
    case HuvrenVideoStatus::NONET: return NoNetTerm;
    case HuvrenVideoStatus::NOREADY: return NoReadyTerm;
    case HuvrenVideoStatus::FAIL:
    case HuvrenVideoStatus::CANCEL: return BreakTerm;
    case HuvrenVideoStatus::SUCCESS:
    case HuvrenVideoStatus::SHOW:
    case HuvrenVideoStatus::CLOSE: break;
  }
  return std::nullopt;
}

std::optional<std::string> AdNotice::TextOf(HuvrenVideoStatus status) {
  // If the translation is missing, the term's own name comes back, so NONET then gives "AD/NONET"
  // rather than nullopt.
  if (std::optional<std::string> term = TermOf(status)) return LocalizationManager::GetTermTranslation(*term);
  return std::nullopt;
}

}  // namespace wobu

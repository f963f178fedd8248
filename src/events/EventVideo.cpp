/*
 * Asks the ad manager for a video and sorts the reported status: success runs the caller's action,
 * if there is one, and other results can bring up a notice.
 */
#include "events/EventVideo.h"

#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {

void EventVideo::Play(const std::string& place, Action onSuccess) {
  HuvrenAdManager::Instance().ShowVideo(
      [onSuccess = std::move(onSuccess)](HuvrenVideoStatus status) {
        if (status == HuvrenVideoStatus::SUCCESS) {
          if (onSuccess) onSuccess();
          return;
        }
        // A status with no notice term ends here silently.
        if (const char* term = FailureNoticeTerm(status))
          HuvrenUtils::ShowPopView(ActionExtensions::EmptyAction(), 0, LocalizationManager::GetTermTranslation(term), 1, 0);
      },
      HuvrenVideoPlace(place));
}

}  // namespace wobu

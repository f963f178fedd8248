/*
 * Plays a rewarded video and turns each status it reports into a success call, a notice, a silent
 * callback or nothing. Both Play overloads end in Answer, which keeps no state of its own.
 */
#include "collection/dialogs/RewardedVideo.h"

#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {

void RewardedVideo::Play(const std::string& place, Action onSuccess, Action onNoticeClosed) {
  Play(place, std::move(onSuccess), std::move(onNoticeClosed), true);
}

void RewardedVideo::Play(const std::string& place, Action onSuccess, Action onNoticeClosed, bool noticeOnFail) {
  // The callbacks move into the lambda because a status can arrive after Play has returned.
  HuvrenAdManager::Instance().ShowVideo(
      [onSuccess = std::move(onSuccess), onNoticeClosed = std::move(onNoticeClosed),
       noticeOnFail](HuvrenVideoStatus status) { Answer(status, onSuccess, onNoticeClosed, noticeOnFail); },
      HuvrenVideoPlace(place));
}

void RewardedVideo::Answer(HuvrenVideoStatus status, const Action& onSuccess, const Action& onNoticeClosed,
                           bool noticeOnFail) {
  if (status == HuvrenVideoStatus::SUCCESS) {
    if (onSuccess) onSuccess();
    return;
  }
  const char* term = FailureNoticeTerm(status);
  if (!term) return;
  // Only FAIL can be silenced; the other statuses that have a term show their notice even when
  // noticeOnFail is false.
  if (status == HuvrenVideoStatus::FAIL && !noticeOnFail) {
    if (onNoticeClosed) onNoticeClosed();
    return;
  }
  HuvrenUtils::ShowPopView(onNoticeClosed ? onNoticeClosed : ActionExtensions::EmptyAction(), 0,
                           LocalizationManager::GetTermTranslation(term), 1, 0);
}

}  // namespace wobu

/*
 * Logs where the click came from, "?" for an empty position, then opens the review page.
 */
#include "services/links/FeedbackButton.h"

#include "engine/base/Log.h"
#include "services/HuvrenUtils.h"

namespace wobu {

void FeedbackButton::OnClick(const std::string& where) {
  Log::Info("feedback from " + (where.empty() ? std::string("?") : where));
  HuvrenUtils::OpenReviewURL();
}

}  // namespace wobu

/*
 * Passes the click on to HuvrenUtils::OpenFollowUs.
 */
#include "services/links/FollowUsButton.h"

#include "services/HuvrenUtils.h"

namespace wobu {

void FollowUsButton::OnClick() { HuvrenUtils::OpenFollowUs(); }

}  // namespace wobu

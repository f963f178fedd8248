/*
 * Opens the privacy page through HuvrenUtils when the button is clicked.
 */
#include "services/links/PrivacyPolicyButton.h"

#include "services/HuvrenUtils.h"

namespace wobu {

void PrivacyPolicyButton::ClickAction() { HuvrenUtils::OpenPrivacyURL(); }

}  // namespace wobu

/*
 * Looks up the address at each click and hands it to UrlOpener.
 */
#include "services/links/PrivacyAgreementBtn.h"

#include "services/device/Links.h"
#include "services/device/UrlOpener.h"

namespace wobu {

void PrivacyAgreementBtn::OnPrivacyButtonClicked() { UrlOpener::Open(Links::ChannelPrivacyUrl()); }

}  // namespace wobu

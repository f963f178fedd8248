#include "framework/dialogs/SupportMail.h"

#include "core/Guid.h"
#include "core/Uri.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "engine/time/DateTime.h"
#include "framework/widgets/UiWords.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"

namespace wobu {

std::string SupportMail::Link(const std::string& uuid) {
  // The build's address; a build made without one still reaches the configured support desk.
  const std::string address = Const::MailAddress.empty() ? Links::SupportMail() : Const::MailAddress;
  std::string link = LinkFormat;
  auto put = [&link](const char* slot, const std::string& value) {
    const auto at = link.find(slot);
    if (at != std::string::npos) link.replace(at, 3, value);
  };
  // The escaped texts may hold neither "{1}" nor "{2}" any more, so the order is safe.
  put("{0}", address);
  put("{1}", Uri::EscapeDataString(UiWords::Get(Const::MailSubjectId)));
  put("{2}", Uri::EscapeDataString(Const::MailBody(uuid)));
  return link;
}

std::string SupportMail::Open() {
  const std::string link = Link(Guid::NewGuid());
  UrlOpener::Open(link);
  GameDataManager::GameData().lastPlayTime = DateTime::UtcNow().ToBinary();
  return link;
}

}  // namespace wobu

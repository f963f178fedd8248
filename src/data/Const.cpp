/*
 * Supplies the build's link settings, the device facts, the language choice and the text of the
 * support mail. Device facts come from an installed provider if there is one, otherwise from the
 * desktop's system files and uname. Both ways of finding a language end in FromSystemLanguage, so
 * they follow one rule. The short MailBody gathers the saved record and device facts, then passes
 * them to the explicit one, which does the formatting.
 */
#include "data/Const.h"

#include "engine/platform/SystemLanguage.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "data/GameData.h"
#include "data/GameDataManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"

#ifndef WOBU_LINE_URL
// A build that defines the macro overrides this; the same holds for the three below.
#define WOBU_LINE_URL ""
#endif
#ifndef WOBU_FACEBOOK_URL
#define WOBU_FACEBOOK_URL ""
#endif
#ifndef WOBU_TWITTER_URL
#define WOBU_TWITTER_URL ""
#endif
#ifndef WOBU_MAIL_ADDRESS
#define WOBU_MAIL_ADDRESS ""
#endif

namespace wobu {

const std::string Const::LineURL = WOBU_LINE_URL;
const std::string Const::FacebookURL = WOBU_FACEBOOK_URL;
const std::string Const::TwitterURL = WOBU_TWITTER_URL;
const std::string Const::MailAddress = WOBU_MAIL_ADDRESS;

namespace {

// A function-local static is constructed on first use, so a provider can be set even during
// another file's static initialisation.
std::function<Const::DeviceFacts()>& Provider() {
  static std::function<Const::DeviceFacts()> provider;
  return provider;
}

// The casts to unsigned char are needed because isspace is undefined for negative char values.
// Blank input comes back as an empty string.
std::string Trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t start = 0;
  while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start]))) ++start;
  return s.substr(start);
}

// Each fact has a fallback, so model and operatingSystem are never empty.
Const::DeviceFacts DesktopFacts() {
  Const::DeviceFacts facts;
  std::ifstream product("/sys/class/dmi/id/product_name");
  std::string model;
  if (product && std::getline(product, model)) facts.model = Trimmed(model);
  utsname u{};
  if (uname(&u) == 0) {
    // The machine type, such as x86_64, stands in only when no product name was read.
    if (facts.model.empty()) facts.model = u.machine;
    facts.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  if (facts.model.empty()) facts.model = "Desktop";
  if (facts.operatingSystem.empty()) facts.operatingSystem = "Linux";
  facts.language = Const::DeviceLanguageDataType();
  return facts;
}

}  // namespace

// Setting an empty function brings the desktop facts back.
void Const::SetDeviceFactsProvider(std::function<DeviceFacts()> provider) { Provider() = std::move(provider); }

// Nothing is cached: the provider runs again on each call.
Const::DeviceFacts Const::GetDeviceFacts() { return Provider() ? Provider()() : DesktopFacts(); }

namespace {

LanguageDataType FromSystemLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return LanguageDataType::Japan;
    case SystemLanguage::ChineseSimplified: return LanguageDataType::ChinaCn;
    case SystemLanguage::ChineseTraditional: return LanguageDataType::ChinaTw;
    default: return LanguageDataType::English;
  }
}

}  // namespace

LanguageDataType Const::DeviceLanguageDataType() { return FromSystemLanguage(DeviceLanguage::Current()); }

LanguageDataType Const::LanguageFromLocale(const std::string& locale) {
  return FromSystemLanguage(DeviceLanguage::FromLocale(locale));
}

std::string Const::MailBody(const std::string& uuid, const DeviceFacts& device, const std::string& appVersion,
                            int64_t beginPlayTime, const std::string& lastPlayedVersion, int32_t playCount) {
  std::string body = "\r\n\r\n\r\n---------Device Info---------\r\n";
  body += "Device       : " + device.model + "\r\n";
  body += "OS           : " + device.operatingSystem + "\r\n";
  body += "Ver          : " + appVersion + "\r\n";
  body += "Language     : " + ToString(device.language) + "\r\n";
  // With values 1000, "1.2.0" and 7 this line reads 1000/1.2.0/7.
  body += "Data         : " + std::to_string(beginPlayTime) + "/" + lastPlayedVersion + "/" + std::to_string(playCount) +
          "\r\n";
  body += "Inquiry ID   : " + uuid + "\r\n";
  body += "--------------------------\r\n";
  return body;
}

std::string Const::MailBody(const std::string& uuid) {
  // A record without a lastPlayedVersion leaves that part empty, as in 1000//7.
  const GameData& record = GameDataManager::GameData();
  return MailBody(uuid, GetDeviceFacts(), Application::version(), record.beginPlayTime,
                  record.lastPlayedVersion.value_or(""), record.playCount);
}

}  // namespace wobu

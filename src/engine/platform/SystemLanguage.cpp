/*
 * Works out which of the few languages the game knows the device uses. Current() returns the
 * override if one is set, else walks the locale variables and passes the first usable one to
 * FromLocale, which splits it into lower-case parts and matches those. Nothing is cached but the
 * override, so a changed environment shows on the next call.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace wobu {
namespace {

std::optional<SystemLanguage>& OverrideValue() {
  // Built on first use and shared by the whole process; access is not locked.
  static std::optional<SystemLanguage> value;
  return value;
}

// The locale's parts in lower case: "zh_Hant_TW.UTF-8@x" -> {"zh", "hant", "tw"}.
std::vector<std::string> LocaleParts(std::string_view locale) {
  // Starts with one empty part, so parts[0] exists even for an empty locale.
  std::vector<std::string> parts(1);
  for (char c : locale) {
    if (c == '.' || c == '@') break;
    if (c == '_' || c == '-') {
      parts.emplace_back();
      continue;
    }
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 may be where char is signed.
    parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return parts;
}

}  // namespace

std::string ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
  }
  // Reached only by a value outside the enum, which is written as its number: 7 gives "7".
  return std::to_string(static_cast<int32_t>(language));
}

SystemLanguage DeviceLanguage::Current() {
  if (OverrideValue()) return *OverrideValue();
  return FromEnvironment();
}

void DeviceLanguage::SetOverride(std::optional<SystemLanguage> language) { OverrideValue() = language; }

std::optional<SystemLanguage> DeviceLanguage::Override() { return OverrideValue(); }

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
  const std::vector<std::string> parts = LocaleParts(locale);
  if (parts[0] == "ja") return SystemLanguage::Japanese;
  if (parts[0] != "zh") return SystemLanguage::English;
  // A script says more than a region (zh_Hant_CN is still traditional), so look for one first.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "hans") return SystemLanguage::ChineseSimplified;
    if (parts[i] == "hant") return SystemLanguage::ChineseTraditional;
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i] == "cn" || parts[i] == "sg") return SystemLanguage::ChineseSimplified;
    if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return SystemLanguage::ChineseTraditional;
  }
  // No script or region listed above, as in "zh" or "zh_MY".
  return SystemLanguage::Chinese;
}

SystemLanguage DeviceLanguage::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty variable counts as unset and the next is tried, but "C" in LC_ALL ends the search
    // with English.
    if (const char* value = std::getenv(name); value && *value) return FromLocale(value);
  }
  return SystemLanguage::English;
}

std::optional<SystemLanguage> DeviceLanguage::FromOptionName(std::string_view name) {
  // Exact, case-sensitive matches: "zh" or "JA" is not accepted here, though FromLocale would read
  // both.
  if (name == "ja") return SystemLanguage::Japanese;
  if (name == "en") return SystemLanguage::English;
  if (name == "zh-Hans") return SystemLanguage::ChineseSimplified;
  if (name == "zh-Hant") return SystemLanguage::ChineseTraditional;
  return std::nullopt;
}

}  // namespace wobu

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wobu {

// The device's language as the platform reports it. Only the languages the game tells apart
// are named; every other one reads as English. A plain "Chinese" has no script, so the game
// cannot pick a word table for it.
enum class SystemLanguage : int32_t {
  English = 0,
  Japanese = 1,
  Chinese = 2,
  ChineseSimplified = 3,
  ChineseTraditional = 4,
};

std::string ToString(SystemLanguage language);

// Where the device language comes from on the desktop: an override (the --language option),
// else the locale of the environment (LC_ALL, LC_MESSAGES, LANG, the first one set).
class DeviceLanguage {
 public:
  static SystemLanguage Current();
  static void SetOverride(std::optional<SystemLanguage> language);
  static std::optional<SystemLanguage> Override();

  // "ja_JP.UTF-8" -> Japanese; zh_CN, zh_SG, zh-Hans -> ChineseSimplified; zh_TW, zh_HK, zh_MO,
  // zh-Hant -> ChineseTraditional; plain "zh" -> Chinese; anything else, "C" and "" too -> English.
  static SystemLanguage FromLocale(std::string_view locale);
  static SystemLanguage FromEnvironment();
  // The names the command line takes: "ja", "en", "zh-Hans", "zh-Hant"; nothing for others.
  static std::optional<SystemLanguage> FromOptionName(std::string_view name);
  static constexpr const char* OptionNames = "ja, en, zh-Hans or zh-Hant";
};

}  // namespace wobu

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/InfiniteFloat.h"
#include "core/SceneSingleton.h"
#include "data/tables/LanguageData.h"
#include "data/tables/LanguageDataType.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/localization/FontAsset.h"

namespace wobu {

// Decides the game's language, loads its word tables and font, and answers word look-ups by
// id. The language is the player's stored choice ("LanguageDataType" in the settings file),
// else the device's. It loads when created and again at UpdateLang(); texts already on screen
// do not follow a change by themselves (the main screen is reloaded for that).
class LanguageManager : public SceneSingleton<LanguageManager> {
 public:
  // The word tables and fonts, by LanguageDataType.
  static const std::array<std::string, 4> LanguageDataTypeSheetList;
  static const std::array<std::string, 4> UILanguageDataTypeSheetList;
  // UI words of the time suffixes.
  static constexpr int32_t SecondsSuffixId = 1;
  static constexpr int32_t MinutesSuffixId = 2;
  static constexpr int32_t HoursSuffixId = 3;
  static constexpr int32_t DaysSuffixId = 4;

  std::vector<std::shared_ptr<LanguageData>> LangDatalist;
  std::vector<std::shared_ptr<LanguageData>> UILangDatalist;
  bool isChineseCharacters = false;
  std::string secondsSuffix;
  std::string minutesSuffix;
  std::string hoursSuffix;
  std::string daysSuffix;
  FontAsset font = FontAsset::Default();

  void Awake() override;

  // The instance with its language loaded, even when it has not woken yet (a screen built in
  // the same scene may wake first). Nothing when there is none.
  static LanguageManager* Loaded();

  // The stored choice if there is a valid one, else the device language.
  static LanguageDataType GetDeviceLanguageDataType();
  // Japanese, ChineseSimplified and ChineseTraditional have their own tables; every other
  // language, a plain Chinese too, is English.
  static LanguageDataType FromSystemLanguage(SystemLanguage language);

  // (Re)loads the font, both word tables and the suffixes of GetDeviceLanguageDataType().
  // A table that cannot be read leaves its list empty (with an error line): look-ups then
  // give " " instead of failing.
  LanguageDataType UpdateLang();
  // The language UpdateLang() loaded.
  LanguageDataType languageDataType() const { return languageDataType_; }
  // Raised by every UpdateLang(): whatever outlives the screens (the overlays on the persistent
  // object) compares it with the one it was drawn for and draws its words again.
  static int wordsGeneration() { return generation_; }

  // The first word with the id; a missing id writes "ID:<id>のUI言語データが参照できません"
  // (content words: "ID:<id>の言語データが参照できません") and gives " ", so layouts keep
  // their line.
  std::string GetWordUI(int32_t id) const;
  std::string getWord(int32_t id) const;

  bool IsChineseCharacters() const { return isChineseCharacters; }
  const FontAsset& Font() const { return font; }

  // FloatExtentions::ToTimeString with the suffix of each unit whose flag is set (an empty
  // suffix folds that unit into the next smaller one).
  std::string ToLocalizedTimeString(float value, bool useSeconds, bool useMinutes, bool useHours, bool useDays,
                                    bool isFull) const;
  // FloatExtentions::ToTimerString with all four suffixes.
  std::string ToLocalizedTimerString(float value, bool isFull) const;
  // CJK numerals for Japanese and Chinese ("1234万"), digit groups elsewhere ("1,234,567").
  std::string ToLocalizeInt(const InfiniteFloat& value) const;

  // The language change of the settings dialog: sets the localization package's language and,
  // when `type` is not the current language, stores it as the player's choice and reloads.
  // False when nothing changed (the caller then only closes the language page); true when the
  // caller should reload the main screen.
  bool ChangeLanguage(LanguageDataType type);

 private:
  static std::vector<std::shared_ptr<LanguageData>> LoadWords(const std::string& sheet);
  static const LanguageData* FindWord(const std::vector<std::shared_ptr<LanguageData>>& list, int32_t id);

  LanguageDataType languageDataType_ = LanguageDataType::English;
  bool loaded_ = false;
  static inline int generation_ = 0;
};

}  // namespace wobu

/*
 * Holds the current language's words, font and time suffixes, and serves look-ups from them.
 * UpdateLang is the single loading step: it asks GetDeviceLanguageDataType for the language, then
 * replaces the font, both word lists and the suffixes. Awake and Loaded both reach it through the
 * loaded_ flag, so whichever comes first does the loading. ChangeLanguage stores a new choice and
 * then calls UpdateLang, which reads that choice back.
 */
#include "framework/localization/LanguageManager.h"

#include "core/FloatExtentions.h"
#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {
namespace {

// Guards the cast to the enum and, through it, the indexing of the sheet arrays; Count itself is
// out of range.
bool IsLanguage(int32_t value) {
  return value >= 0 && value < static_cast<int32_t>(LanguageDataType::Count);
}

size_t IndexOf(LanguageDataType type) { return static_cast<size_t>(type); }

}  // namespace

// The order must follow the values of LanguageDataType, because UpdateLang uses the value as the
// index into both arrays.
const std::array<std::string, 4> LanguageManager::LanguageDataTypeSheetList = {
    Const::LangJapanDataSheet, Const::LangEnglishDataSheet, Const::LangChineseSimplifiedDataSheet,
    Const::LangChineseTraditionaldDataSheet};
const std::array<std::string, 4> LanguageManager::UILanguageDataTypeSheetList = {
    Const::UILangJapanDataSheet, Const::UILangEnglishDataSheet, Const::UILangChineseSimplifiedDataSheet,
    Const::UILangChineseTraditionaldDataSheet};

void LanguageManager::Awake() {
  // Loaded() may have done the work before this object woke; the tables are then not read twice.
  if (!loaded_) UpdateLang();
}

LanguageManager* LanguageManager::Loaded() {
  LanguageManager* manager = Instance();
  if (manager && !manager->loaded_) manager->UpdateLang();
  return manager;
}

LanguageDataType LanguageManager::FromSystemLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return LanguageDataType::Japan;
    case SystemLanguage::ChineseSimplified: return LanguageDataType::ChinaCn;
    case SystemLanguage::ChineseTraditional: return LanguageDataType::ChinaTw;
    default: return LanguageDataType::English;
  }
}

LanguageDataType LanguageManager::GetDeviceLanguageDataType() {
  const KemriStorageFilename settings = KemriStorageFilename::Settings_Data;
  if (KemriStorageManager::Exists(settings, Const::LanguageDataTypeTag)) {
    // The default of -1 fails IsLanguage, so it leads to the device language too.
    const int32_t stored = KemriStorageManager::LoadOrDefault<int32_t>(settings, Const::LanguageDataTypeTag, -1);
    if (IsLanguage(stored)) return static_cast<LanguageDataType>(stored);
    // A hand-edited settings file must not pick a table that does not exist.
    Log::Warning("The stored language " + std::to_string(stored) + " is unknown; the device language is used.");
  }
  return FromSystemLanguage(DeviceLanguage::Current());
}

std::vector<std::shared_ptr<LanguageData>> LanguageManager::LoadWords(const std::string& sheet) {
  SpreadsheetDataManager* tables = SpreadsheetDataManager::Instance();
  // Without a table manager the list is empty and no error line is written here.
  if (!tables) return {};
  try {
    return tables->GetBaseDataList<LanguageData>(sheet);
  } catch (const std::exception& e) {
    Log::Error("The word table " + sheet + " cannot be read: " + e.what());
    return {};
  }
}

LanguageDataType LanguageManager::UpdateLang() {
  const LanguageDataType type = GetDeviceLanguageDataType();
  const size_t i = IndexOf(type);
  languageDataType_ = type;
  loaded_ = true;
  // Raised on every reload, even when the language is the same as before.
  ++generation_;
  font = FontAsset::OfLanguage(type);
  // Texts that name no face of their own draw in the language's.
  Text::SetDefaultScript(font.script);
  LangDatalist = LoadWords(LanguageDataTypeSheetList[i]);
  UILangDatalist = LoadWords(UILanguageDataTypeSheetList[i]);
  // The suffixes come from UILangDatalist, so they must be read after it is filled. If that table
  // could not be loaded, each suffix becomes " ".
  secondsSuffix = GetWordUI(SecondsSuffixId);
  minutesSuffix = GetWordUI(MinutesSuffixId);
  hoursSuffix = GetWordUI(HoursSuffixId);
  daysSuffix = GetWordUI(DaysSuffixId);
  // Japanese counts as well, since this flag picks the number style in ToLocalizeInt.
  isChineseCharacters = type == LanguageDataType::Japan || type == LanguageDataType::ChinaCn ||
                        type == LanguageDataType::ChinaTw;
  return type;
}

// A linear search in which the first match wins and null entries are skipped. The pointer belongs
// to the list and must not be kept across UpdateLang, which replaces the list.
const LanguageData* LanguageManager::FindWord(const std::vector<std::shared_ptr<LanguageData>>& list, int32_t id) {
  for (const auto& word : list)
    if (word && word->id == id) return word.get();
  return nullptr;
}

std::string LanguageManager::GetWordUI(int32_t id) const {
  if (const LanguageData* word = FindWord(UILangDatalist, id)) return word->word;
  Log::Error("ID:" + std::to_string(id) + "のUI言語データが参照できません");
  return " ";
}

std::string LanguageManager::getWord(int32_t id) const {
  if (const LanguageData* word = FindWord(LangDatalist, id)) return word->word;
  Log::Error("ID:" + std::to_string(id) + "の言語データが参照できません");
  return " ";
}

std::string LanguageManager::ToLocalizedTimeString(float value, bool useSeconds, bool useMinutes, bool useHours,
                                                   bool useDays, bool isFull) const {
  return FloatExtentions::ToTimeString(value, useSeconds ? secondsSuffix : "", useMinutes ? minutesSuffix : "",
                                       useHours ? hoursSuffix : "", useDays ? daysSuffix : "", isFull);
}

std::string LanguageManager::ToLocalizedTimerString(float value, bool isFull) const {
  return FloatExtentions::ToTimerString(value, secondsSuffix, minutesSuffix, hoursSuffix, daysSuffix, isFull);
}

std::string LanguageManager::ToLocalizeInt(const InfiniteFloat& value) const {
  return isChineseCharacters ? value.ToChineseNumeralsInt() : value.ToStringInt(1, 3);
}

bool LanguageManager::ChangeLanguage(LanguageDataType type) {
  // An invalid type is turned away before the package's language is touched.
  if (!IsLanguage(static_cast<int32_t>(type))) {
    Log::Error("There is no language " + ToString(type) + ".");
    return false;
  }
  LocalizationManager::SetCurrentLanguage(type);
  // Compares with the stored or device language. On an English device with no stored choice,
  // picking English returns false and stores nothing, so the game goes on following the device.
  if (type == GetDeviceLanguageDataType()) return false;
  try {
    KemriStorageManager::Save<int32_t>(KemriStorageFilename::Settings_Data, Const::LanguageDataTypeTag,
                                       static_cast<int32_t>(type));
  } catch (const std::exception& e) {
    // The choice still holds for this session (the storage keeps it in memory).
    Log::Error(std::string("The language choice cannot be stored: ") + e.what());
  }
  // Must come after the save, because it finds the new language by reading the stored choice.
  UpdateLang();
  return true;
}

}  // namespace wobu

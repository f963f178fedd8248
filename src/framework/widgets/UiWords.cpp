#include "framework/widgets/UiWords.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/Const.h"
#include "data/JsonHelper.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/LanguageData.h"
#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace wobu {
namespace {

std::optional<LanguageDataType>& Chosen() {
  static std::optional<LanguageDataType> chosen;
  return chosen;
}

const std::string& SheetOf(LanguageDataType language) {
  switch (language) {
    case LanguageDataType::Japan: return Const::UILangJapanDataSheet;
    case LanguageDataType::ChinaCn: return Const::UILangChineseSimplifiedDataSheet;
    case LanguageDataType::ChinaTw: return Const::UILangChineseTraditionaldDataSheet;
    default: return Const::UILangEnglishDataSheet;
  }
}

const std::map<int32_t, std::string>& Table(LanguageDataType language) {
  static std::map<LanguageDataType, std::map<int32_t, std::string>> tables;
  auto it = tables.find(language);
  if (it != tables.end()) return it->second;
  std::map<int32_t, std::string> words;
  try {
    auto list = JsonHelper::GetJsonArray(SpreadsheetDataManager::LoadData(SheetOf(language)), LanguageData::TypeName);
    for (const auto& row : list.As<LanguageData>()) words.emplace(row->id, row->word);
  } catch (const std::exception& e) {
    Log::Error("UI words of " + ToString(language) + " cannot be read: " + e.what());
  }
  return tables.emplace(language, std::move(words)).first->second;
}

}  // namespace

LanguageDataType UiWords::Language() { return Chosen().value_or(Const::GetDeviceFacts().language); }

void UiWords::SetLanguage(std::optional<LanguageDataType> language) {
  Chosen() = language;
  if (!language) return;
  switch (*language) {
    case LanguageDataType::Japan: Text::SetDefaultScript(FontScript::Japanese); break;
    case LanguageDataType::ChinaCn: Text::SetDefaultScript(FontScript::SimplifiedChinese); break;
    case LanguageDataType::ChinaTw: Text::SetDefaultScript(FontScript::TraditionalChinese); break;
    default: Text::SetDefaultScript(FontScript::Japanese); break;
  }
}

std::string UiWords::Get(int32_t id) {
  const auto& table = Table(Language());
  if (auto it = table.find(id); it != table.end()) return it->second;
  Log::Error("ID:" + std::to_string(id) + "のUI言語データが参照できません");
  return " ";
}

std::string UiWords::Format(int32_t id, const std::string& argument) {
  std::string word = Get(id);
  const auto at = word.find("{0}");
  if (at != std::string::npos) word.replace(at, 3, argument);
  return word;
}

}  // namespace wobu

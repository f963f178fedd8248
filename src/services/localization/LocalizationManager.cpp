/*
 * Translates short terms from a JSON table that is loaded on demand. GetTermTranslation asks
 * TryGetTermTranslation for the current language, which first calls EnsureLoaded to parse the
 * table into a map of term, language and text. The current language, the loaded flag and the terms
 * share one static state, which Reset replaces with a fresh one.
 */
#include "services/localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include "data/SpreadsheetDataManager.h"
#include "engine/base/Log.h"

namespace wobu {
namespace {

// The term table's member for each package language.
const std::map<std::string, std::string>& TableMembers() {
  // The keys double as the list of languages that SetCurrentLanguage accepts, and EnsureLoaded
  // reads just the members named here.
  static const std::map<std::string, std::string> members = {
      {LocalizationManager::Japanese, "japanese"},
      {LocalizationManager::English, "english"},
      {LocalizationManager::Chinese, "chineseSimplified"},
      {LocalizationManager::ChineseTW, "chineseTraditional"},
  };
  return members;
}

// The initial values here are also what Reset goes back to.
struct PackageState {
  std::string current = LocalizationManager::English;
  bool loaded = false;
  // Term name, then package language, then text. A language whose member is absent or not a string
  // gets no entry.
  std::map<std::string, std::map<std::string, std::string>> terms;
};

PackageState& State() {
  static PackageState state;
  return state;
}

}  // namespace

// The reference points into the shared state, so a caller that keeps it sees later language
// changes.
const std::string& LocalizationManager::CurrentLanguage() { return State().current; }

bool LocalizationManager::SetCurrentLanguage(const std::string& language) {
  if (!TableMembers().count(language)) {
    Log::Error("The localization package has no language " + language + ".");
    return false;
  }
  State().current = language;
  return true;
}

void LocalizationManager::SetCurrentLanguage(LanguageDataType type) {
  if (std::optional<std::string> name = LanguageName(type)) {
    SetCurrentLanguage(*name);
  } else {
    Log::Error("The localization package has no language for " + ToString(type) + ".");
  }
}

std::optional<std::string> LocalizationManager::LanguageName(LanguageDataType type) {
  switch (type) {
    case LanguageDataType::Japan: return Japanese;
    case LanguageDataType::English: return English;
    case LanguageDataType::ChinaCn: return Chinese;
    case LanguageDataType::ChinaTw: return ChineseTW;
    // Count is no language, so it leaves the switch and gives nullopt.
    case LanguageDataType::Count: break;
  }
  return std::nullopt;
}

bool LocalizationManager::EnsureLoaded() {
  PackageState& state = State();
  if (state.loaded) return true;
  try {
    // Malformed JSON makes parse throw, which ends in the catch below like the array check does.
    const nlohmann::json rows = nlohmann::json::parse(SpreadsheetDataManager::LoadData(TermsTable));
    if (!rows.is_array()) throw std::runtime_error("not a JSON array");
    // Filled locally and moved into the state at the end, so an exception halfway through leaves
    // no partial table behind.
    std::map<std::string, std::map<std::string, std::string>> terms;
    for (const nlohmann::json& row : rows) {
      if (!row.is_object() || !row.contains("term") || !row["term"].is_string()) continue;
      // The term is entered even if the row has no usable text, which lets GetTermTranslation tell
      // a missing text from an unknown term. A second row with the same term overwrites just the
      // languages it supplies.
      std::map<std::string, std::string>& texts = terms[row["term"].get<std::string>()];
      for (const auto& [language, member] : TableMembers()) {
        auto it = row.find(member);
        if (it != row.end() && it->is_string()) texts[language] = it->get<std::string>();
      }
    }
    state.terms = std::move(terms);
    state.loaded = true;
  } catch (const std::exception& e) {
    // Nothing is kept, so the next look-up tries again.
    Log::Error("The localization terms cannot be read: " + std::string(e.what()));
  }
  return state.loaded;
}

std::optional<std::string> LocalizationManager::TryGetTermTranslation(const std::string& term,
                                                                      const std::string& language) {
  if (!EnsureLoaded()) return std::nullopt;
  const auto& terms = State().terms;
  auto row = terms.find(term);
  if (row == terms.end()) return std::nullopt;
  auto text = row->second.find(language);
  // An empty text counts as missing, so callers never receive an empty translation.
  if (text == row->second.end() || text->second.empty()) return std::nullopt;
  return text->second;
}

std::string LocalizationManager::GetTermTranslation(const std::string& term) {
  const std::string& language = CurrentLanguage();
  if (std::optional<std::string> text = TryGetTermTranslation(term, language)) return *text;
  // After a failed load EnsureLoaded has already logged the cause, and blaming the term as well
  // would mislead.
  if (State().loaded) {
    if (State().terms.count(term)) Log::Error("The localization term " + term + " has no " + language + " text.");
    else Log::Error("There is no localization term " + term + ".");
  }
  return term;
}

void LocalizationManager::Reset() { State() = PackageState{}; }

}  // namespace wobu

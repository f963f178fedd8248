#include "run/controller/RunWords.h"

#include "framework/localization/LanguageManager.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {

std::string RunWords::UI(int32_t id, const std::string& fallback) {
  // A manager made in the same build as the caller has not loaded its words yet.
  if (!LanguageManager::ExistsInstance() || LanguageManager::Instance()->UILangDatalist.empty()) return fallback;
  std::string word = LanguageManager::Instance()->GetWordUI(id);
  return word.empty() ? fallback : word;
}

std::string RunWords::Term(const std::string& term) { return LocalizationManager::GetTermTranslation(term); }

}  // namespace wobu

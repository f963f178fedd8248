#include "framework/widgets/UiWords.h"

#include "framework/localization/LanguageManager.h"

namespace wobu {

std::string UiWords::Get(int32_t id) {
  // Layouts built before the persistent object woke still find the words.
  if (LanguageManager* words = LanguageManager::Loaded()) return words->GetWordUI(id);
  return " ";
}

std::string UiWords::Format(int32_t id, const std::string& argument) {
  std::string word = Get(id);
  const auto at = word.find("{0}");
  if (at != std::string::npos) word.replace(at, 3, argument);
  return word;
}

}  // namespace wobu

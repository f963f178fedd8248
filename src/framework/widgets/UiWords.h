#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/LanguageDataType.h"

namespace wobu {

// The one place the framework's dialogs and overlays read their UI words and terms from, so
// they follow the game's language.
class UiWords {
 public:
  // The UI word `id` in the game's language; " " (with an error line) when it is missing.
  static std::string Get(int32_t id);
  // "{0}" of the word replaced by `argument`.
  static std::string Format(int32_t id, const std::string& argument);

  // Shows every word in this language from now on (screenshots of each language); nothing goes
  // back to the game's own choice.
  static void SetLanguage(std::optional<LanguageDataType> language);
  static LanguageDataType Language();
};

}  // namespace wobu

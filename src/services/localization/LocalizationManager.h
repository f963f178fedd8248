#pragma once
#include <optional>
#include <string>

#include "data/tables/LanguageDataType.h"

namespace wobu {

// The localization package: short interface texts looked up by name ("AD/NONET",
// "Gravity/Count") in the package's current language. The terms come from the table
// "LocalizationTerms", read on the first look-up. The game keeps the current language in step
// with its own (the main screen and the settings dialog set it); until then it is "English".
class LocalizationManager {
 public:
  // The package's languages, one member each in the term table.
  static inline const std::string Japanese = "Japanese";
  static inline const std::string English = "English";
  static inline const std::string Chinese = "Chinese";
  static inline const std::string ChineseTW = "Chinese_TW";
  static inline const std::string TermsTable = "LocalizationTerms";

  static const std::string& CurrentLanguage();
  // One of the four names; any other is refused with an error line and changes nothing.
  static bool SetCurrentLanguage(const std::string& language);
  // Japan -> "Japanese", English -> "English", ChinaCn -> "Chinese", ChinaTw -> "Chinese_TW".
  static void SetCurrentLanguage(LanguageDataType type);
  static std::optional<std::string> LanguageName(LanguageDataType type);

  // The term in the current language. A missing term (or one without a text in this language)
  // writes an error line and gives the term's name, so nothing shows up empty.
  static std::string GetTermTranslation(const std::string& term);
  // The same in a named language; nothing when the term or its text is missing.
  static std::optional<std::string> TryGetTermTranslation(const std::string& term, const std::string& language);

  // Forgets the terms (read again on the next look-up) and goes back to "English".
  static void Reset();

 private:
  // Reads the term table once; false when it cannot be read.
  static bool EnsureLoaded();
};

}  // namespace wobu

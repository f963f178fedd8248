/*
 * Numbers the game's languages and turns each number into its enumerator's name.
 */
#pragma once
#include <cstdint>
#include <string>

namespace wobu {

enum class LanguageDataType : int32_t { Japan = 0, English = 1, ChinaCn = 2, ChinaTw = 3, Count = 4 };

inline std::string ToString(LanguageDataType t) {
  switch (t) {
    case LanguageDataType::Japan: return "Japan";
    case LanguageDataType::English: return "English";
    case LanguageDataType::ChinaCn: return "ChinaCn";
    case LanguageDataType::ChinaTw: return "ChinaTw";
    case LanguageDataType::Count: return "Count";
  }
  // Reached by a value outside the enumerators: 7 cast to the type gives "7".
  return std::to_string(static_cast<int32_t>(t));
}

}  // namespace wobu

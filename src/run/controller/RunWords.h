#pragma once
#include <cstdint>
#include <string>

namespace wobu {

// Words for the run's screens: a UI word by id in the game's language, or a localization term,
// with a plain fallback while the word tables are not there (tests without a language).
class RunWords {
 public:
  static std::string UI(int32_t id, const std::string& fallback);
  static std::string Term(const std::string& term);
};

}  // namespace wobu

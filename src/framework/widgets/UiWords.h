#pragma once
#include <cstdint>
#include <string>

namespace wobu {

// The one place the framework's dialogs and overlays read their UI words from: the language
// manager's words of the game's language (its stored choice, else the device's).
class UiWords {
 public:
  // The UI word `id`; " " (with an error line) when it is missing.
  static std::string Get(int32_t id);
  // "{0}" of the word replaced by `argument`.
  static std::string Format(int32_t id, const std::string& argument);
};

}  // namespace wobu

#pragma once
#include <string>

namespace wobu {

class Random;

// Random (version 4) UUIDs in their 36-character hyphenated lower-case form, drawn from the
// given generator so a seeded run draws the same ones.
class Guid {
 public:
  static std::string NewGuid(Random& random);
  // From the engine's shared source.
  static std::string NewGuid();
  // "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" with lower-case hex digits.
  static bool IsV4(const std::string& text);
};

}  // namespace wobu

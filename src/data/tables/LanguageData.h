#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace wobu {

// One word of a word table (content or user interface) of one language.
struct LanguageData {
  static constexpr const char* TypeName = "LanguageData";
  int32_t id = 0;
  std::string word;

  // Every serialized member, by its table name, in declaration order (base first).
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("word", self.word);
  }
};

void from_json(const nlohmann::json& j, LanguageData& r);

}  // namespace wobu

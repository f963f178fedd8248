#pragma once
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace wobu {

// A table row that is not the JSON its record type reads.
class TableFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reading table rows: one JSON object per row, one member per serialized field, named as the
// field. Absent members keep the field's default; a member of the wrong kind is an error.
namespace RecordJson {

// A value for messages: scalars as written, containers only by kind (they may be huge or
// deeply nested, and writing them out would recurse).
inline std::string Describe(const nlohmann::json& j) {
  if (j.is_structured()) return std::string("an ") + (j.is_array() ? "array" : "object");
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

inline void ReadField(const nlohmann::json& j, const char* name, int32_t& out) {
  if (j.is_number_integer()) {
    const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                             : (j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX);
    if (fits) {
      out = static_cast<int32_t>(j.get<int64_t>());
      return;
    }
  }
  throw TableFormatError(std::string("member \"") + name + "\" must be a 32-bit integer, not " + Describe(j));
}

inline void ReadField(const nlohmann::json& j, const char* name, float& out) {
  if (!j.is_number()) throw TableFormatError(std::string("member \"") + name + "\" must be a number, not " + Describe(j));
  out = j.get<float>();
}

inline void ReadField(const nlohmann::json& j, const char* name, bool& out) {
  if (!j.is_boolean()) throw TableFormatError(std::string("member \"") + name + "\" must be true or false, not " + Describe(j));
  out = j.get<bool>();
}

inline void ReadField(const nlohmann::json& j, const char* name, std::string& out) {
  if (!j.is_string()) throw TableFormatError(std::string("member \"") + name + "\" must be a string, not " + Describe(j));
  out = j.get<std::string>();
}

template <class T>
void ReadRecord(const nlohmann::json& j, T& record) {
  if (!j.is_object()) throw TableFormatError(std::string(T::TypeName) + " row must be an object, not " + Describe(j));
  T::Fields(record, [&](const char* name, auto& field) {
    auto it = j.find(name);
    if (it != j.end()) ReadField(*it, name, field);
  });
}

template <class T>
void WriteRecord(nlohmann::json& j, const T& record) {
  j = nlohmann::json::object();
  T::Fields(record, [&](const char* name, const auto& field) { j[name] = field; });
}

// The member names a row of T has, in declaration order.
template <class T>
std::vector<std::string> FieldNames() {
  T record{};
  std::vector<std::string> names;
  T::Fields(record, [&](const char* name, auto&) { names.emplace_back(name); });
  return names;
}

}  // namespace RecordJson
}  // namespace wobu

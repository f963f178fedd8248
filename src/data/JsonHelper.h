#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "data/tables/RecordJson.h"

namespace wobu {

// Bare JSON arrays, and table texts read into records of a type named at run time.
namespace JsonHelper {

// Reads a bare JSON array of T by wrapping it as { "array": json }. Throws on bad JSON.
template <class T>
std::vector<T> JsonToArray(const std::string& json) {
  const nlohmann::json wrapper = nlohmann::json::parse("{ \"array\": " + json + "}");
  const nlohmann::json& array = wrapper.at("array");
  if (!array.is_array()) throw TableFormatError("the text is not a JSON array");
  std::vector<T> items;
  items.reserve(array.size());
  for (const auto& element : array) items.push_back(element.get<T>());
  return items;
}

// Records of one type, shared with whoever holds them.
struct RecordList {
  std::string typeName;
  std::type_index type = typeid(void);
  std::vector<std::shared_ptr<void>> records;

  // The records as T; a list of another type is an error.
  template <class T>
  std::vector<std::shared_ptr<T>> As() const {
    if (type != std::type_index(typeid(T)))
      throw std::logic_error("table of " + typeName + " read as another record type");
    std::vector<std::shared_ptr<T>> out;
    out.reserve(records.size());
    for (const auto& r : records) out.push_back(std::static_pointer_cast<T>(r));
    return out;
  }
};

// A record type known by name: its member names and how a JSON array becomes its records.
struct RecordType {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<std::string> fields;
  std::function<RecordList(const nlohmann::json& array)> read;
};

// Adds a type to the registry (the game's table types are there from the first look-up).
template <class T>
void RegisterRecordType(const std::string& name = T::TypeName);
void RegisterRecordType(RecordType type);
const RecordType* FindRecordType(const std::string& name);
std::vector<std::string> RecordTypeNames();

// Reads a JSON array text into records of the type named `typeName`. Throws on an unknown
// type, bad JSON, a text that is not an array, or a row the type cannot read.
RecordList GetJsonArray(const std::string& json, const std::string& typeName);

template <class T>
void RegisterRecordType(const std::string& name) {
  RecordType type;
  type.name = name;
  type.type = typeid(T);
  type.fields = RecordJson::FieldNames<T>();
  type.read = [name](const nlohmann::json& array) {
    RecordList list;
    list.typeName = name;
    list.type = typeid(T);
    list.records.reserve(array.size());
    size_t index = 0;
    for (const auto& element : array) {
      auto record = std::make_shared<T>();
      try {
        RecordJson::ReadRecord(element, *record);
      } catch (const TableFormatError& e) {
        throw TableFormatError(name + " row " + std::to_string(index) + ": " + e.what());
      }
      list.records.push_back(std::move(record));
      ++index;
    }
    return list;
  };
  RegisterRecordType(std::move(type));
}

}  // namespace JsonHelper
}  // namespace wobu

#pragma once
#include <stdexcept>
#include <string>

#include "data/GameData.h"

namespace wobu {

// Raised when a text is not the data-contract XML of the type asked for.
class DataContractXmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data-contract XML form of the progress record (namespace-qualified elements named after
// the fields in ordinal order, arrays in the serialization-arrays namespace, nil for absent
// arrays and strings). Part of the string helpers, whose other members live in core.
namespace StringExtensions {

inline constexpr const char* DataContractNamespace = "http://schemas.datacontract.org/2004/07/";
inline constexpr const char* SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* ArraysNamespace = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// UTF-8, no declaration. `isShorten` has no effect (kept for the callers' form).
std::string DataToXML(const GameData& data, bool isShorten = false);

// Reads the XML into a new T; elements that are absent keep the type's zero values.
// Throws DataContractXmlError on anything else than such XML.
template <class T>
T XMLToData(const std::string& xml);

template <>
GameData XMLToData<GameData>(const std::string& xml);

}  // namespace StringExtensions
}  // namespace wobu

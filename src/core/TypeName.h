#pragma once
#include <string>
#include <typeinfo>

namespace wobu {

// The plain class name of a type ("TransitionManager"), for log lines and singleton objects.
std::string DemangledTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = DemangledTypeName(typeid(T));
  return name;
}

}  // namespace wobu

/*
 * Turns a runtime type record into a bare class name by demangling it and cutting off the
 * enclosing scopes.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wobu {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns malloc'd memory, hence the std::free deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces and template arguments' qualification: "wobu::GameManager" -> "GameManager".
  const auto angle = name.find('<');
  // Searching back from the first '<' leaves template arguments whole: "a::Box<b::C>" becomes
  // "Box<b::C>".
  const auto cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  if (cut != std::string::npos) name = name.substr(cut + 2);
  return name;
}

}  // namespace wobu

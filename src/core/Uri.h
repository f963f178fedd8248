#pragma once
#include <string>

namespace wobu {

class Uri {
 public:
  // Percent-encodes every byte of the UTF-8 text but the unreserved characters of RFC 3986
  // (A-Z a-z 0-9 - . _ ~), upper-case hex: safe as a query value of any link (mailto included).
  static std::string EscapeDataString(const std::string& text);
};

}  // namespace wobu

#pragma once
// The program's command line from a list of words, as a shell would hand it over.
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace wobu::test {

inline std::optional<int> ParseArgs(std::vector<std::string> args, AppOptions& options) {
  args.insert(args.begin(), "wobu");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

}  // namespace wobu::test

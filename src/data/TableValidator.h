#pragma once
#include <string>
#include <vector>

namespace wobu {

struct ValidationReport {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool ok() const { return errors.empty(); }
};

// Checks the plain tables (DIR/<table>.json, one JSON array of rows each) as the game will
// use them: the members of every row, unique ids, ids against categories, every row, word and
// term the code names (GameReferences), a spawn set for every score, a script for every
// mission stage, and pets that point at pet rows.
class TableValidator {
 public:
  static ValidationReport ValidateDirectory(const std::string& dir);
};

}  // namespace wobu

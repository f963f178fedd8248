#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/AvatarData.h"

namespace wobu {

// Everything in the tables that the game's code names by value: the place to add an id, a
// word or a term when code starts to use one, so `wobu-data validate` checks the content for it.
class GameReferences {
 public:
  struct CatalogueRow {
    int32_t id;
    AvatarCategory category;
    // Set where the code relies on the row's condition.
    std::optional<AcquisitionCondition> condition;
    const char* usedBy;
  };
  struct Word {
    int32_t id;
    const char* usedBy;
  };
  struct Term {
    const char* name;
    const char* usedBy;
  };

  // The tables the game loads, by their names in Const.
  static const std::vector<std::string>& Tables();
  // The eight word tables, as (content table, UI table) per language.
  static const std::vector<std::pair<std::string, std::string>>& WordTables();
  static const std::vector<CatalogueRow>& CatalogueRows();
  // The pet record the code names (the default pet) and the catalogue row it must point at.
  static constexpr int32_t DefaultPetRecordId = 1;
  static const std::vector<Word>& UiWords();
  // Content words named by id (besides every row's nameId).
  static const std::vector<Word>& ContentWords();
  // Terms of the localization package.
  static const std::vector<Term>& Terms();
  // The localization package's term table and its per-language members.
  static inline const std::string TermsTable = "LocalizationTerms";
  static const std::vector<std::string>& TermLanguages();
  // Scores a classic run may reach that must always find a spawn set.
  static constexpr int32_t HighestCheckedScore = 100000;
};

}  // namespace wobu

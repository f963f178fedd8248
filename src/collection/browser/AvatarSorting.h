#pragma once
#include <memory>
#include <vector>

#include "data/tables/AvatarData.h"

namespace wobu {

class GameData;

// What the collection browser lists and counts, apart from its screen.
class AvatarSorting {
 public:
  // The rows of a tab in the browser's order: the category's rows except NotAvailable rows, rows
  // 1009 and 64, and EnglishDefault rows not owned (owned ones are listed, 1009 and 64 too).
  // Owned EnglishDefault rows come first; eggs in the order they were got; then by condition,
  // counting conditions by their value, the others by weight (heavier first) and id.
  static std::vector<std::shared_ptr<AvatarData>> GetSortedAvatarDataList(AvatarCategory category,
                                                                          const GameData& data);
  // Whether a skin-event row is listed: only while the event runs, or once owned.
  static bool IsListed(const AvatarData& row, const GameData& data, bool skinEventOn);
  static bool IsSkinEventRow(const AvatarData& row);

  struct Counts {
    int count = 0;
    int owned = 0;
  };
  // Per tab, the rows the list shows but the default pet ("no pet"): what the player can have
  // now (the skin event's rows count while it runs or once owned, the hidden rows once owned).
  static Counts CountsOf(AvatarCategory category, const GameData& data, bool skinEventOn);

  // The rows a detail view pages through around a row of the sorted list: for a pet egg row
  // every listed row but the default pet and row 1002; otherwise the unowned rows but 1002.
  static std::vector<std::shared_ptr<AvatarData>> DetailSequence(const std::vector<std::shared_ptr<AvatarData>>& sorted,
                                                                 const AvatarData& row, const GameData& data,
                                                                 bool skinEventOn);
};

}  // namespace wobu

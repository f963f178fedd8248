/*
 * Picks and orders the catalogue rows of one tab, and derives from them the tab's totals and the
 * pages of a detail view. GetSortedAvatarDataList filters by category and ownership but does not
 * look at the skin event; CountsOf and DetailSequence apply IsListed on top, and DetailSequence
 * keeps the order of the list it is given. No state is held between calls: ownership and egg order
 * come from the GameData passed in.
 */
#include "collection/browser/AvatarSorting.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "data/Const.h"
#include "data/GameData.h"

namespace wobu {
namespace {

constexpr int kHiddenStage = 1009;
constexpr int kHiddenAvatar = 64;

// Position in eggsAvatarList, or -1 for an id that is not in it; Before puts such pets after the
// ones that are.
int EggIndex(const GameData& data, int id) {
  const auto& eggs = data.eggsAvatarList;
  const auto it = std::find(eggs.begin(), eggs.end(), id);
  return it == eggs.end() ? -1 : static_cast<int>(it - eggs.begin());
}

// True when a sorts before b.
bool Before(const AvatarData& a, const AvatarData& b, const GameData& data) {
  // Testing b first makes two EnglishDefault rows compare false both ways, which the sort needs
  // for equal rows; they then keep their catalogue order.
  if (b.AcquisitionCondition() == AcquisitionCondition::EnglishDefault) return false;
  if (a.AcquisitionCondition() == AcquisitionCondition::EnglishDefault) return true;
  if (a.AcquisitionCondition() == AcquisitionCondition::PetEgg && b.AcquisitionCondition() == AcquisitionCondition::PetEgg) {
    const int ea = EggIndex(data, a.id), eb = EggIndex(data, b.id);
    if (ea >= 0 && eb < 0) return true;
    if (ea < 0 && eb >= 0) return false;
    if (ea >= 0 && eb >= 0) return ea < eb;
  }
  if (a.acquisitionCondition != b.acquisitionCondition) return a.acquisitionCondition < b.acquisitionCondition;
  // Within one condition a value of 5 comes before 10. Rows with no value compare by ratio
  // instead, so 30 comes before 10, and the id settles what is still tied.
  if (a.value > 0 && a.value != b.value) return a.value < b.value;
  if (a.value <= 0 && a.ratio != b.ratio) return a.ratio > b.ratio;
  return a.id < b.id;
}

}  // namespace

bool AvatarSorting::IsSkinEventRow(const AvatarData& row) {
  return row.AcquisitionCondition() == AcquisitionCondition::LimitActivityTotalScore ||
         row.AcquisitionCondition() == AcquisitionCondition::LimitActivityVideoCount;
}

bool AvatarSorting::IsListed(const AvatarData& row, const GameData& data, bool skinEventOn) {
  return !IsSkinEventRow(row) || skinEventOn || data.HasAvatar(row);
}

std::vector<std::shared_ptr<AvatarData>> AvatarSorting::GetSortedAvatarDataList(AvatarCategory category,
                                                                                 const GameData& data) {
  std::vector<std::shared_ptr<AvatarData>> out;
  for (auto& row : AvatarDataAssets::Catalogue()) {
    if (!row || row->Category() != category) continue;
    if (row->AcquisitionCondition() == AcquisitionCondition::NotAvailable) continue;
    const bool owned = data.HasAvatar(*row);
    if ((row->id == kHiddenStage || row->id == kHiddenAvatar) && !owned) continue;
    if (row->AcquisitionCondition() == AcquisitionCondition::EnglishDefault && !owned) continue;
    out.push_back(row);
  }
  std::stable_sort(out.begin(), out.end(), [&data](const auto& a, const auto& b) { return Before(*a, *b, data); });
  return out;
}

AvatarSorting::Counts AvatarSorting::CountsOf(AvatarCategory category, const GameData& data, bool skinEventOn) {
  Counts c;
  for (auto& row : GetSortedAvatarDataList(category, data)) {
    if (row->id == Const::DefaultPetId || !IsListed(*row, data, skinEventOn)) continue;
    ++c.count;
    if (data.HasAvatar(*row)) ++c.owned;
  }
  return c;
}

std::vector<std::shared_ptr<AvatarData>> AvatarSorting::DetailSequence(
    const std::vector<std::shared_ptr<AvatarData>>& sorted, const AvatarData& row, const GameData& data,
    bool skinEventOn) {
  const bool pet = row.AcquisitionCondition() == AcquisitionCondition::PetEgg;
  std::vector<std::shared_ptr<AvatarData>> out;
  for (auto& r : sorted) {
    if (r->id == AvatarData::videoGetWobuId || !IsListed(*r, data, skinEventOn)) continue;
    // Around a pet egg the owned rows stay in. Around other rows they are dropped, so a caller
    // cannot count on finding an owned `row` in its own sequence.
    if (pet ? r->id == Const::DefaultPetId : data.HasAvatar(*r)) continue;
    out.push_back(r);
  }
  return out;
}

}  // namespace wobu

/*
 * Decides when the collection and shop badges show, from the player's data and a stored flag for
 * each button. The rules take that flag as a parameter and leave the store alone; the Opened and
 * Mark functions read and write it.
 */
#include "run/main/MainScreenBadges.h"

#include "data/GameData.h"
#include "data/tables/AvatarData.h"
#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "run/score/GameLogic.h"

namespace wobu {
namespace {

void Mark(const std::string& key) {
  // Once the flag is set, later presses return here without writing or saving again.
  if (EncryptedKeyValueStore::GetInt(key, 0) != 0) return;
  EncryptedKeyValueStore::SetInt(key, 1);
  try {
    // A failed save is only logged, so the button press still goes through.
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    Log::Warning("The badge " + key + " is not saved yet: " + e.what());
  }
}

}  // namespace

bool MainScreenBadges::NewAvatar(const GameData& data, bool opened) { return !data.newAvatarIdList.empty() || !opened; }

bool MainScreenBadges::GachaRowLeft(const GameData& data, const std::vector<std::shared_ptr<AvatarData>>& catalogue) {
  for (const auto& row : catalogue)
    if (row && row->AcquisitionCondition() == AcquisitionCondition::Gacha && !data.HasAvatar(*row)) return true;
  return false;
}

bool MainScreenBadges::Gacha(const GameData& data, const std::vector<std::shared_ptr<AvatarData>>& catalogue,
                             bool opened) {
  if (!opened) return true;
  // An exact match counts: 100 points for a cost of 100 light the badge if a row is left.
  const bool affordable = data.point >= GameLogic::GachaCost(data.gachaCount);
  const bool freeCoins = data.CheckAdReward(AdRewardType::GachaCoin);
  return (affordable || freeCoins) && GachaRowLeft(data, catalogue);
}

bool MainScreenBadges::NewAvatarOpened() { return EncryptedKeyValueStore::GetInt(NewAvatarBadgeKey, 0) != 0; }
bool MainScreenBadges::GachaOpened() { return EncryptedKeyValueStore::GetInt(GachaBadgeKey, 0) != 0; }
void MainScreenBadges::MarkNewAvatarOpened() { Mark(NewAvatarBadgeKey); }
void MainScreenBadges::MarkGachaOpened() { Mark(GachaBadgeKey); }

}  // namespace wobu

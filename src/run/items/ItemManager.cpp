/*
 * Keeps the stock of rockets and shields in the encrypted store and decides which of them a run
 * uses. InitItem fills the run's list from the chosen, stocked items, or with a gift when there
 * are none; CheckAndShowItem then takes one entry at a time, lowers the stock and starts the item.
 * The setters only write values, and Commit asks the store to save them. Both run methods do
 * nothing while the remote switch is off.
 */
#include "run/items/ItemManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

int Read(const std::string& key, int fallback) { return EncryptedKeyValueStore::GetInt(key, fallback); }
void Write(const std::string& key, int value) { EncryptedKeyValueStore::SetInt(key, value); }
bool PropsOutside() { return HuvrenUtils::On(StaticOnlineParams::PropsOutside); }

}  // namespace

// A missing or negative stored value reads as an empty stock.
int ItemManager::rocketNum() { return std::max(0, Read(RocketNumKey, 0)); }
void ItemManager::SetRocketNum(int value) { Write(RocketNumKey, value); }
int ItemManager::shieldNum() { return std::max(0, Read(ShieldNumKey, 0)); }
void ItemManager::SetShieldNum(int value) { Write(ShieldNumKey, value); }
// Defaults to chosen, so a player who never touched the choice takes the item along.
bool ItemManager::selectRocket() { return Read(SelectRocketKey, 1) == 1; }
void ItemManager::SetSelectRocket(bool value) { Write(SelectRocketKey, value ? 1 : 0); }
bool ItemManager::selectShield() { return Read(SelectShieldKey, 1) == 1; }
void ItemManager::SetSelectShield(bool value) { Write(SelectShieldKey, value ? 1 : 0); }
bool ItemManager::showFreeItem() { return Read(ShowFreeItemKey, 1) == 1; }
void ItemManager::SetShowFreeItem(bool value) { Write(ShowFreeItemKey, value ? 1 : 0); }
// -1 means that runs are not being counted for this player.
int ItemManager::itemOutNewPlayCount() { return Read(ItemOutNewPlayCountKey, -1); }
void ItemManager::SetItemOutNewPlayCount(int value) { Write(ItemOutNewPlayCountKey, value); }

int ItemManager::Num(Type type) { return type == Type::Roket ? rocketNum() : shieldNum(); }

void ItemManager::AddNum(Type type, int count) {
  // Saturates: a stock never wraps round to a negative count.
  const int64_t next = static_cast<int64_t>(Num(type)) + count;
  // The sum is made in 64 bits so it cannot overflow before the clamp: a stock of 2 with a count
  // of -5 gives -3 and is stored as 0.
  const int value = static_cast<int>(std::clamp<int64_t>(next, 0, INT32_MAX));
  if (type == Type::Roket) SetRocketNum(value);
  else SetShieldNum(value);
  Commit();
}

bool ItemManager::Selected(Type type) { return type == Type::Roket ? selectRocket() : selectShield(); }

void ItemManager::SetSelected(Type type, bool value) {
  if (type == Type::Roket) SetSelectRocket(value);
  else SetSelectShield(value);
  Commit();
}

const char* ItemManager::TypeName(Type type) { return type == Type::Roket ? "Roket" : "Shield"; }

void ItemManager::Commit() {
  try {
    EncryptedKeyValueStore::Save();
  } catch (const std::exception& e) {
    // Kept in memory; the next save of the store writes it.
    Log::Warning(std::string("The item stock could not be saved now: ") + e.what());
  }
}

void ItemManager::InitItemOutNewPlayCount() {
  // Both conditions are needed: a count already started is not reset, and a player past the first
  // launch stays at -1, which matches neither gift run.
  if (itemOutNewPlayCount() < 0 && HuvrenUtils::FirstLauch()) {
    SetItemOutNewPlayCount(0);
    Commit();
  }
}

void ItemManager::AdditemOutNewPlayCount() {
  const int count = itemOutNewPlayCount();
  if (count < 0 || count == INT32_MAX) return;
  SetItemOutNewPlayCount(count + 1);
}

void ItemManager::InitItem() {
  if (!PropsOutside()) return;
  setItemType.clear();
  normalItemCount = 0;
  // The rocket is added first, so with both chosen it is spent before the shield.
  if (selectRocket() && rocketNum() > 0) {
    setItemType.push_back(Type::Roket);
    normalItemCount += 1;
  }
  if (selectShield() && shieldNum() > 0) {
    setItemType.push_back(Type::Shield);
    normalItemCount += 1;
  }
  if (normalItemCount > 0) return;
  // The new player's gifts: a rocket in the fourth run, a shield in the fifth.
  if (!showFreeItem()) return;
  const int runs = itemOutNewPlayCount();
  // The count rises at the end of a run, so 3 means three finished runs and this is the fourth.
  // The gift goes into the stock as well as the list, because CheckAndShowItem will take it out
  // again. normalItemCount stays 0, which keeps the shield gift open for the next run.
  if (runs == FreeRocketRun) {
    SetRocketNum(rocketNum() + 1);
    setItemType.push_back(Type::Roket);
    Commit();
  } else if (runs == FreeShieldRun) {
    SetShieldNum(shieldNum() + 1);
    setItemType.push_back(Type::Shield);
    Commit();
  }
}

bool ItemManager::CheckAndShowItem(Action rocketBegin, Action shieldBegin) {
  if (!PropsOutside() || setItemType.empty()) return false;
  const Type type = setItemType.front();
  // Removed before its callback runs, so each entry is spent once.
  setItemType.erase(setItemType.begin());
  if (type == Type::Shield) {
    // With the stock already empty, the item still begins; the stock is just held at 0.
    if (shieldNum() <= 0) {
      Log::Error("shieldNum<0");
      SetShieldNum(0);
    } else {
      SetShieldNum(shieldNum() - 1);
    }
    if (shieldBegin) shieldBegin();
  } else {
    if (rocketNum() <= 0) {
      Log::Error("rocketNum<0");
      SetRocketNum(0);
    } else {
      SetRocketNum(rocketNum() - 1);
    }
    if (rocketBegin) rocketBegin();
  }
  // A player who has used his own items gets no further gifts.
  if (normalItemCount > 0) SetShowFreeItem(false);
  Commit();
  return true;
}

}  // namespace wobu

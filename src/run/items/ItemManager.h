#pragma once
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/PersistentSingleton.h"

namespace wobu {

// The rockets and shields a player keeps outside the run (while the remote switch
// "PropsOutside" is on): earned by a video on the item panel, chosen to take along, and given
// to new players once each in their fourth and fifth runs. The stock and the choices live in the
// encrypted store; the items of the current run in `setItemType`.
//
// A run begins with its first chosen item (a rocket climbs at once, a shield is raised), and
// every rocket that ends spends the next one.
class ItemManager : public PersistentSingleton<ItemManager> {
 public:
  enum class Type : int32_t { Roket = 0, Shield = 1 };

  static inline const std::string RocketNumKey = "rocketNum";
  static inline const std::string ShieldNumKey = "shieldNum";
  static inline const std::string SelectRocketKey = "selectRocket";
  static inline const std::string SelectShieldKey = "selectShield";
  static inline const std::string ShowFreeItemKey = "showFreeItem";
  static inline const std::string ItemOutNewPlayCountKey = "itemOutNewPlayCount";
  // The runs (counted from the first launch) that bring the free rocket and the free shield.
  static constexpr int FreeRocketRun = 3;
  static constexpr int FreeShieldRun = 4;

  std::vector<Type> setItemType;
  int normalItemCount = 0;

  static int rocketNum();
  static void SetRocketNum(int value);
  static int shieldNum();
  static void SetShieldNum(int value);
  static bool selectRocket();
  static void SetSelectRocket(bool value);
  static bool selectShield();
  static void SetSelectShield(bool value);
  static bool showFreeItem();
  static void SetShowFreeItem(bool value);
  static int itemOutNewPlayCount();
  static void SetItemOutNewPlayCount(int value);

  // The stock of a kind, and one more of it (a video's reward).
  static int Num(Type type);
  static void AddNum(Type type, int count = 1);
  static bool Selected(Type type);
  static void SetSelected(Type type, bool value);
  // "Roket" or "Shield", as the video places are named.
  static const char* TypeName(Type type);

  // Main screen start: counting the runs for the gifts begins at the first launch.
  void InitItemOutNewPlayCount();
  // End of every run.
  void AdditemOutNewPlayCount();
  // Start of a run (before it begins): the items of this run.
  void InitItem();
  // Spends the first item of the run: a rocket runs `rocketBegin`, a shield `shieldBegin`.
  // False when there is none (or the stock is off).
  bool CheckAndShowItem(Action rocketBegin, Action shieldBegin);

 private:
  static void Commit();
};

}  // namespace wobu

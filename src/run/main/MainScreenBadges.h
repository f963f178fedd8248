#pragma once
#include <memory>
#include <string>
#include <vector>

namespace wobu {

struct AvatarData;
class GameData;

// When the main screen's badges show. Each badge also shows until its button has been pressed
// once (the store keys below stay 0 until then), so a new player finds both buttons.
class MainScreenBadges {
 public:
  static inline const std::string NewAvatarBadgeKey = "newAvatarBadgeObject";
  static inline const std::string GachaBadgeKey = "gachaBadgeObject";

  // The collection's "NEW": something new in the collection, or never opened.
  static bool NewAvatar(const GameData& data, bool opened);
  // The shop's badge: a draw is affordable, or its free coins are ready again, while the shop
  // still has a row to win; or the shop was never opened.
  static bool Gacha(const GameData& data, const std::vector<std::shared_ptr<AvatarData>>& catalogue, bool opened);
  // Some row of the shop is not owned yet.
  static bool GachaRowLeft(const GameData& data, const std::vector<std::shared_ptr<AvatarData>>& catalogue);

  // The store keys: true once the button was pressed.
  static bool NewAvatarOpened();
  static bool GachaOpened();
  static void MarkNewAvatarOpened();
  static void MarkGachaOpened();
};

}  // namespace wobu

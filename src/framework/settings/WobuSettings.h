#pragma once
#include "core/PersistentSingleton.h"
#include "framework/settings/GameModel.h"

namespace wobu {

// The game mode the block code consults; the scene switcher sets it before each screen loads.
class WobuSettings : public PersistentSingleton<WobuSettings> {
 public:
  GameModel gameModel = GameModel::Default;
};

}  // namespace wobu

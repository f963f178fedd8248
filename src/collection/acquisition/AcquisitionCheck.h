#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ActionExtensions.h"

namespace wobu {

class GameData;
struct AvatarData;

// What the player has earned and not yet been shown: run when the main screen opens (and, for
// stages only, when a classic run is over). It counts the day's first play, then presents the
// first earned row in sheet order: an avatar in the get-avatar dialog, a stage by leaving for
// the gacha's stage form, a gravity pet in the ad-reward pet dialog. One at a time; each dialog's
// close runs the check again, so everything earned is shown in turn.
class AcquisitionCheck {
 public:
  // True when a change to the gacha scene is under way (a stage was earned).
  static bool Run(bool isStageOnly);

  // The rows the check would present now, in sheet order: not owned, condition met, not shown.
  static std::vector<std::shared_ptr<AvatarData>> Candidates(const GameData& data);
  // Raises dailyLoginCount when today's local date is past that of lastPlayTime, once a day
  // (the chained passes of one opening see the same old lastPlayTime).
  static void CountDailyLogin(GameData& data);

  // Forget the day counted (tests).
  static void ResetForTests();

 private:
  static void PresentAvatar(const std::shared_ptr<AvatarData>& row, bool onlyCandidate);
  static void PresentBackground(const std::shared_ptr<AvatarData>& row);
  static void PresentPet(const std::shared_ptr<AvatarData>& row);
  static void ShowCanvas(bool visible);

  static inline int64_t countedDay_ = -1;
};

}  // namespace wobu

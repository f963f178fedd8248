#pragma once
#include <string>

#include "data/tables/AvatarData.h"

namespace wobu {

class GameData;

// What a catalogue row asks of the player and how far along the player is: the condition test
// of the acquisition check, the condition text the collection and the grant dialogs show, and
// the progress count behind the collection's gauge. The catalogue row itself is plain data; the
// rules need the words, the remote switches and the pets, so they live here.
class AvatarDataConditions {
 public:
  // The row's display name in the game's language.
  static std::string Name(const AvatarData& row);
  // Word 3000 + condition, formatted with `value` where the condition counts something;
  // "Space/over" for missions, the term "Gravity/Count" for gravity plays.
  static std::string AcquisitionConditionText(const AvatarData& row);
  // "{count}/{value}" for the counting conditions (3 to 8 and 14) and for a pet earned by the
  // gravity best score; otherwise empty.
  static std::string GetAcquisitionConditionProgressText(const AvatarData& row, const GameData& data);
  // count / value (not clamped) for the same rows; -1 where there is no gauge.
  static float GetAcquisitionConditionProgress(const AvatarData& row, const GameData& data);
  // Whether the acquisition check may grant the row now. Never for the rows granted elsewhere
  // (gacha, offers, missions, events) nor for the video stage 1002.
  static bool CheckGetAvatar(const AvatarData& row, const GameData& data);

 private:
  // The progress count of a counting condition; false for the others.
  static bool ProgressCount(const AvatarData& row, const GameData& data, int& count, int& goal);
};

}  // namespace wobu

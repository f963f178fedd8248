/*
 * Checks a progress record's numbers, ids and dates against fixed ranges and reports each
 * violation as text. Problems passes the fields one by one to a local Checker, whose methods
 * append to a shared list, so one call reports all violations found instead of stopping at the
 * first. It looks at the stored arrays, not the working lists, so changes made to the lists show
 * up only after PreSerialize.
 */
#include "data/GameDataLimits.h"

#include <cstdint>
#include <optional>

#include "engine/time/DateTime.h"

namespace wobu {
namespace {

struct Checker {
  std::vector<std::string> problems;

  void Count(const char* field, int64_t value) {
    if (value < 0) problems.push_back(std::string(field) + " = " + std::to_string(value) + " (a count is never negative)");
  }
  // Both bounds are inclusive. Values are taken as 64-bit, so 32-bit fields widen without loss.
  void Id(const std::string& field, int64_t value, int64_t low, int64_t high, const char* what) {
    if (value < low || value > high) {
      problems.push_back(field + " = " + std::to_string(value) + " (" + what + " ids are " + std::to_string(low) +
                         " to " + std::to_string(high) + ")");
    }
  }
  void Date(const std::string& field, int64_t value) {
    // Bits 62-63 are the kind (3 is none), the rest the ticks.
    const auto bits = static_cast<uint64_t>(value);
    // The unsigned copy makes the shift yield 0 to 3 even for negative values. For example, -1 has
    // all bits set, gives kind 3 and is reported, while 0 gives kind 0 with no ticks and passes.
    const uint64_t kind = bits >> 62;
    const uint64_t ticks = bits & ((uint64_t{1} << 62) - 1);
    if (kind == 3 || ticks > static_cast<uint64_t>(DateTime::MaxTicks)) {
      problems.push_back(field + " = " + std::to_string(value) + " (not a date)");
    }
  }
  void Ids(const char* field, const std::optional<std::vector<int32_t>>& ids, int64_t low, int64_t high,
           const char* what) {
    // An absent array is accepted, since a load turns it into an empty list.
    if (!ids) return;
    for (size_t i = 0; i < ids->size(); ++i) Id(std::string(field) + "[" + std::to_string(i) + "]", (*ids)[i], low, high, what);
  }
};

// As an upper bound this can't be exceeded by a 32-bit field, so such checks effectively test the
// lower limit.
constexpr int64_t kMaxId = INT32_MAX;

}  // namespace

std::vector<std::string> GameDataLimits::Problems(const GameData& r) {
  Checker c;
  c.Count("adCount", r.adCount);
  c.Count("dailyLoginCount", r.dailyLoginCount);
  c.Count("gachaCount", r.gachaCount);
  c.Count("gravityHighScore", r.gravityHighScore);
  c.Count("gravityPlayCount", r.gravityPlayCount);
  c.Count("highScore", r.highScore);
  c.Count("playCount", r.playCount);
  c.Count("point", r.point);
  c.Count("totalScore", r.totalScore);
  c.Id("avatarId", r.avatarId, 1, 999, "avatar");
  c.Id("backgroundId", r.backgroundId, 1001, 1999, "background");
  // 0 stands for the default pet (the load puts it back).
  if (r.petId != 0) c.Id("petId", r.petId, 2001, kMaxId, "pet");
  c.Ids("avatarIdArray", r.avatarIdArray, 1, kMaxId, "catalogue");
  c.Ids("avatarIdArrayShowed", r.avatarIdArrayShowed, 1, kMaxId, "catalogue");
  c.Ids("newAvatarIdArray", r.newAvatarIdArray, 1, kMaxId, "catalogue");
  c.Ids("eggsAvatarArray", r.eggsAvatarArray, 2001, kMaxId, "pet");
  c.Ids("newEggsAvatarIdArray", r.newEggsAvatarIdArray, 2001, kMaxId, "pet");
  // These are combined keys, id * 1000 + stage, not plain mission ids.
  c.Ids("missionClearedArray", r.missionClearedArray, 1, kMaxId, "mission stage");
  if (r.missionFailedCountArray) {
    for (size_t i = 0; i < r.missionFailedCountArray->size(); ++i) {
      const auto& pair = (*r.missionFailedCountArray)[i];
      const std::string at = "missionFailedCountArray[" + std::to_string(i) + "]";
      c.Id(at + ".Key", pair.Key, 1, kMaxId, "mission stage");
      // The temporary string lives until the call ends, which is long enough because Count copies
      // the name into its message.
      c.Count((at + ".Value").c_str(), pair.Value);
    }
  }
  c.Date("beginPlayTime", r.beginPlayTime);
  c.Date("lastPlayTime", r.lastPlayTime);
  if (r.lastAdRewardTimeArray) {
    for (size_t i = 0; i < r.lastAdRewardTimeArray->size(); ++i)
      c.Date("lastAdRewardTimeArray[" + std::to_string(i) + "]", (*r.lastAdRewardTimeArray)[i]);
  }
  return c.problems;
}

}  // namespace wobu

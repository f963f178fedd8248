#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "events/skin/SkinActivityData.h"

namespace wobu {

// The events' words and pictures: UI words of the game's language, the remaining-time texts in
// the language's own units, and each event's art.
class EventWords {
 public:
  // UI words (assets/DecryptData/README.md lists them).
  static constexpr int32_t LimitedEventId = 10701;
  static constexpr int32_t ClaimId = 10702;
  static constexpr int32_t TimeLeftId = 10703;
  static constexpr int32_t NextEventSoonId = 10704;
  static constexpr int32_t PetEventId = 10705;
  static constexpr int32_t GoId = 10706;
  static constexpr int32_t StartsInId = 10707;
  static constexpr int32_t CastleEventId = 10708;  // 10709 Beach, 10710 Christmas
  static constexpr int32_t EventScoreId = 10711;
  static constexpr int32_t PlayId = 10712;
  static constexpr int32_t WatchId = 10713;
  static constexpr int32_t DressId = 10714;
  static constexpr int32_t StageId = 10715;
  static constexpr int32_t SkinPopBodyId = 10716;
  static constexpr int32_t ForenoticeBodyId = 10717;
  static constexpr int32_t PetPopBodyId = 10718;
  static constexpr int32_t PetSurpriseId = 10719;
  static constexpr int32_t ClaimedId = 10720;
  static constexpr int32_t EventButtonId = 10018;
  static constexpr int32_t LimitedBadgeId = 10019;
  static constexpr int32_t TotalScoreGoalId = 3005;
  static constexpr int32_t YouGotItId = 10401;
  static constexpr int32_t OkId = 10117;
  static constexpr int32_t BackId = 10204;
  static constexpr int32_t GetMarkId = 10308;
  static inline const std::string WatchVideoTimesTerm = "WatchVideoTimes";

  static std::string UI(int32_t id, const std::string& fallback);
  static std::string Term(const std::string& term);
  // The content word (names of avatars, stages and pets) of a catalogue id.
  static std::string Content(int32_t id);
  static std::string EventName(SkinActivityData::ActivityType type);

  // "2d 03:04:05" / "03:04:05" / "04:05" with the language's day unit, or nothing once `end`
  // has passed; the short form is the largest unit only ("2d", "3h", "12m", "40s").
  static std::optional<std::string> Remaining(const DateTime& end);
  static std::optional<std::string> RemainingShort(const DateTime& end);
  // Framed as the terms "Time/Left" and "Time/LeftShort" frame them.
  static std::string TimeLeft(const std::string& time);
  static std::string ShortTimeLeft(const std::string& time);
  // "(12" and "300)": the two halves of a progress text.
  static std::string ProgressOpen(int32_t value);
  static std::string ProgressClose(int32_t value);

  // Each event's colours: the main one (ribbons, headings) and a deep one (outlines, dark text).
  static Color Theme(SkinActivityData::ActivityType type);
  static Color ThemeDeep(SkinActivityData::ActivityType type);
  static constexpr Color PetTheme = Color::FromBytes(0xff, 0x9f, 0x43);
  static constexpr Color PetThemeDeep = Color::FromBytes(0xa8, 0x5a, 0x12);

  // Pictures.
  static std::string SkinIconPath(SkinActivityData::ActivityType type);
  static inline const std::string PetIconPath = "UI/Events/Pet";
  static std::string PopBackPath(SkinActivityData::ActivityType type);
  static inline const std::string PetPopBackPath = "ActivityPopBacks/Pet";
};

}  // namespace wobu

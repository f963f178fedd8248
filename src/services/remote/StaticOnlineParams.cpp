/*
 * Defines the remote parameters as constants holding a key, a default text and, for numbers, an
 * inclusive range. RemoteSettings takes one of these constants for each typed read and falls back
 * to its default when the configured value is absent or unusable. All lists their addresses and
 * Find searches that list by key. A parameter carries no type, so the caller must choose the
 * reader that suits its default.
 */
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

// Numbers carry the range they make sense in: days and hours of an event, scores, counts,
// percentages, and the seconds of the continue countdown.

const HuvrenOnlineParam StaticOnlineParams::ActivityABTestSwitch{"ActivityABTestSwitch", "on"};
// Parameters without limits keep the full int32_t range, which the text and switch readers do not
// look at.
const HuvrenOnlineParam StaticOnlineParams::ChallengeSwitch{"ChallengeSwitch", "on"};
const HuvrenOnlineParam StaticOnlineParams::Leaderboard{"Leaderboard", "on"};
const HuvrenOnlineParam StaticOnlineParams::Pet{"Pet", "on"};
const HuvrenOnlineParam StaticOnlineParams::PlayCountVideoGet{"PlayCountVideoGet", "on"};
// Stays off unless "on" is configured; ReadSwitch treats a misspelt value as this default.
const HuvrenOnlineParam StaticOnlineParams::PropsOutside{"PropsOutside", "off"};
const HuvrenOnlineParam StaticOnlineParams::PropSwitch{"PropSwitch", "on"};
const HuvrenOnlineParam StaticOnlineParams::M_Switch{"M_Switch", "on"};
const HuvrenOnlineParam StaticOnlineParams::double_gold_switch{"double_gold_switch", "off"};
// "0" is in the form ReadBool accepts. Configuring "on" for it would be reported as not a bool and
// leave it false.
const HuvrenOnlineParam StaticOnlineParams::BoolOppo{"BoolOppo", "0"};
const HuvrenOnlineParam StaticOnlineParams::piza_default{"piza_default", "0"};
// A text value for ReadString, which passes a configured value through unchecked; ReadInt would
// give 0 for this default.
const HuvrenOnlineParam StaticOnlineParams::SpeedABTest_Type{"SpeedABTest_Type", "pop_slow"};
const HuvrenOnlineParam StaticOnlineParams::ActivityDays{"ActivityDays", "3", 1, 365};
// The upper limit of 8760 hours equals 365 days, the upper limit of ActivityDays. Zero is allowed
// here but not there.
const HuvrenOnlineParam StaticOnlineParams::ActivityForenoticeHours{"ActivityForenoticeHours", "12", 0, 8760};
const HuvrenOnlineParam StaticOnlineParams::GravityOpenScore{"GravityOpenScore", "80", 0, 1000000};
const HuvrenOnlineParam StaticOnlineParams::GravityDragM{"GravityDragM", "0", 0, 1000};
// The one range here that goes below zero: "-90" is accepted, while "-91" falls back to 0.
const HuvrenOnlineParam StaticOnlineParams::Gravity_WobuSpeed{"Gravity_WobuSpeed", "0", -90, 900};
const HuvrenOnlineParam StaticOnlineParams::Gravity_ReviveScore{"Gravity_ReviveScore", "5", 0, 1000000};
const HuvrenOnlineParam StaticOnlineParams::Gravity_ReviveTimes{"Gravity_ReviveTimes", "1", 0, 100};
const HuvrenOnlineParam StaticOnlineParams::SpeedABTest_PlayCount{"SpeedABTest_PlayCount", "2", 0, 1000000};
const HuvrenOnlineParam StaticOnlineParams::SpeedABTest_Score{"SpeedABTest_Score", "10", 0, 1000000};
const HuvrenOnlineParam StaticOnlineParams::SpeedABTest_SubSpeed{"SpeedABTest_SubSpeed", "30", 0, 90};
// The lower limit is 1, so a configured "0" is rejected and gives 15 instead.
const HuvrenOnlineParam StaticOnlineParams::add_item_every_M{"add_item_every_M", "15", 1, 10000};
const HuvrenOnlineParam StaticOnlineParams::ads_rv_limit_points{"ads_rv_limit_points", "10", 0, 1000000};
// Zero is outside the range here too: "0" or "61" gives 5, while "1" and "60" are accepted.
const HuvrenOnlineParam StaticOnlineParams::ads_rv_revive_time_count{"ads_rv_revive_time_count", "5", 1, 60};
const HuvrenOnlineParam StaticOnlineParams::ads_rv_revive_times{"ads_rv_revive_times", "1", 0, 100};
const HuvrenOnlineParam StaticOnlineParams::doNotGetHightScoreN{"doNotGetHightScoreN", "2", 0, 100};
const HuvrenOnlineParam StaticOnlineParams::frontXDontShowItem{"frontXDontShowItem", "0", 0, 1000000};
const HuvrenOnlineParam StaticOnlineParams::mission_revive_land{"mission_revive_land", "5", 0, 10000};
// Both ends are valid: "0" and "100" are returned as they are, and "101" gives the default 80.
const HuvrenOnlineParam StaticOnlineParams::pet_rate{"pet_rate", "80", 0, 100};
const HuvrenOnlineParam StaticOnlineParams::roketRadomPercent{"roketRadomPercent", "75", 0, 100};
const HuvrenOnlineParam StaticOnlineParams::cross_switch_clear{"cross_switch_clear", "off"};

// The list is built on the first call and holds pointers to the constants, not copies. It is
// written by hand, so a parameter must be entered here for Find to know it.
const std::vector<const HuvrenOnlineParam*>& StaticOnlineParams::All() {
  static const std::vector<const HuvrenOnlineParam*> all = {
      &ActivityABTestSwitch, &ChallengeSwitch,   &Leaderboard,
      &Pet,                  &PlayCountVideoGet, &PropsOutside,
      &PropSwitch,           &M_Switch,          &double_gold_switch,
      &BoolOppo,             &piza_default,      &SpeedABTest_Type,
      &ActivityDays,         &ActivityForenoticeHours, &GravityOpenScore,
      &GravityDragM,         &Gravity_WobuSpeed, &Gravity_ReviveScore,
      &Gravity_ReviveTimes,  &SpeedABTest_PlayCount, &SpeedABTest_Score,
      &SpeedABTest_SubSpeed, &add_item_every_M,  &ads_rv_limit_points,
      &ads_rv_revive_time_count, &ads_rv_revive_times, &doNotGetHightScoreN,
      &frontXDontShowItem,   &mission_revive_land, &pet_rate,
      &roketRadomPercent,    &cross_switch_clear,
  };
  return all;
}

// A linear search with an exact, case-sensitive match: "pet" does not find "Pet" and gives
// nullptr, which the caller must check. Do not call it from static initialisers in other source
// files, as the keys may not be constructed yet.
const HuvrenOnlineParam* StaticOnlineParams::Find(const std::string& key) {
  for (const HuvrenOnlineParam* p : All())
    if (p->Key == key) return p;
  return nullptr;
}

}  // namespace wobu

#pragma once
#include <vector>

#include "services/remote/HuvrenOnlineParam.h"

namespace wobu {

// Every remote parameter the game reads, with its built-in default.
struct StaticOnlineParams {
  static const HuvrenOnlineParam ActivityABTestSwitch;
  static const HuvrenOnlineParam ChallengeSwitch;
  static const HuvrenOnlineParam Leaderboard;
  static const HuvrenOnlineParam Pet;
  static const HuvrenOnlineParam PlayCountVideoGet;
  static const HuvrenOnlineParam PropsOutside;
  static const HuvrenOnlineParam PropSwitch;
  static const HuvrenOnlineParam M_Switch;
  static const HuvrenOnlineParam double_gold_switch;
  static const HuvrenOnlineParam BoolOppo;
  static const HuvrenOnlineParam piza_default;
  static const HuvrenOnlineParam SpeedABTest_Type;
  static const HuvrenOnlineParam ActivityDays;
  static const HuvrenOnlineParam ActivityForenoticeHours;
  static const HuvrenOnlineParam GravityOpenScore;
  static const HuvrenOnlineParam GravityDragM;
  static const HuvrenOnlineParam Gravity_WobuSpeed;
  static const HuvrenOnlineParam Gravity_ReviveScore;
  static const HuvrenOnlineParam Gravity_ReviveTimes;
  static const HuvrenOnlineParam SpeedABTest_PlayCount;
  static const HuvrenOnlineParam SpeedABTest_Score;
  static const HuvrenOnlineParam SpeedABTest_SubSpeed;
  static const HuvrenOnlineParam add_item_every_M;
  static const HuvrenOnlineParam ads_rv_limit_points;
  static const HuvrenOnlineParam ads_rv_revive_time_count;
  static const HuvrenOnlineParam ads_rv_revive_times;
  static const HuvrenOnlineParam doNotGetHightScoreN;
  static const HuvrenOnlineParam frontXDontShowItem;
  static const HuvrenOnlineParam mission_revive_land;
  static const HuvrenOnlineParam pet_rate;
  static const HuvrenOnlineParam roketRadomPercent;
  static const HuvrenOnlineParam cross_switch_clear;
  // The more-games button's red dot: a number raised to show the dot again once.
  static const HuvrenOnlineParam getmoregames;
  // The distribution region the publisher bridge reports: "cn" or "global".
  static const HuvrenOnlineParam region;

  static const std::vector<const HuvrenOnlineParam*>& All();
  // The parameter of that name, or nothing.
  static const HuvrenOnlineParam* Find(const std::string& key);
};

}  // namespace wobu

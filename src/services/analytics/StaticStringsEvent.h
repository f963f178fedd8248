/*
 * Holds the fixed words that make up behaviour events, grouped by their position in the event:
 * category, subject, action, and then the item ids of coin sources. The values are what ends up in
 * the log, so changing one splits an event's records in two, while renaming a constant affects
 * only the code.
 */
#pragma once

namespace wobu {

// The words of the behaviour events, as the callers build them.
struct StaticStringsEvent {
  // Categories.
  static constexpr const char* Behavior = "Behavior";
  static constexpr const char* Ad = "Ad";
  static constexpr const char* Stage = "Stage";
  static constexpr const char* Basic = "Basic";
  // Legal as a member name, since only the global main is reserved.
  static constexpr const char* main = "main";
  // Subjects.
  static constexpr const char* activity_skin1 = "activity_skin1";
  static constexpr const char* activity_skin2 = "activity_skin2";
  static constexpr const char* activity_skin3 = "activity_skin3";
  // The {0} is a slot to be filled before use: with 3 in it, the three patterns read "activity3",
  // "activity3_game" and "activity3_video".
  static constexpr const char* activityPanel = "activity{0}";
  static constexpr const char* activityPanel_game = "activity{0}_game";
  static constexpr const char* activityPanel_video = "activity{0}_video";
  static constexpr const char* Slowdown = "Slowdown";
  static constexpr const char* Prop = "Prop";
  static constexpr const char* Prop_main = "Prop_main";
  static constexpr const char* challenge = "challenge";
  // A prefix, as its closing underscore shows, unlike the complete word above it.
  static constexpr const char* challenge_X = "challenge_";
  static constexpr const char* Pet = "Pet";
  static constexpr const char* Pet_x = "Pet_";
  static constexpr const char* Pet_activityPop = "Pet_activityPop";
  static constexpr const char* moregames_red = "moregames_red";
  static constexpr const char* moregames_initiative = "moregames_initiative";
  static constexpr const char* Gravity = "Gravity";
  static constexpr const char* wobushop = "wobushop";
  static constexpr const char* wobushopPurchase = "wobushopPurchase";
  static constexpr const char* girl = "girl";
  static constexpr const char* wobu = "wobu";
  static constexpr const char* skin = "skin";
  static constexpr const char* skip_level = "skip_level";
  static constexpr const char* actvity_skin = "actvity_skin";
  static constexpr const char* game = "game";
  static constexpr const char* level_ = "level_";
  static constexpr const char* pre_start = "pre_start";
  static constexpr const char* crosspromotion = "crosspromotion";
  // The logged word follows crosspromotion, not the name of the constant.
  static constexpr const char* MOREGAMES_SHOW = "crosspromotion_show";
  // Actions.
  static constexpr const char* impression = "impression";
  static constexpr const char* click = "click";
  // These first three actions match the strings ToString gives for EventState, so both places have
  // to change together.
  static constexpr const char* success = "success";
  static constexpr const char* trigger = "trigger";
  static constexpr const char* enter = "enter";
  static constexpr const char* fail = "fail";
  static constexpr const char* finish = "finish";
  static constexpr const char* end = "end";
  static constexpr const char* count = "count";
  // The bare word break is a C++ keyword, so the constant cannot carry its value as its name.
  static constexpr const char* LABEL_VIDEO_BREAK = "break";
  // Item ids of coin sources.
  static constexpr const char* video = "Video";
  // ResourceEvent writes the same two item ids as literals of its own, so a change here does not
  // reach it.
  static constexpr const char* no_video = "NoVideo";

  // The lottery screen was opened to show an avatar just won by video.
  static inline bool showVideoGetWobu = false;
};

}  // namespace wobu

/*
 * Holds fixed strings that name advertising places, with no state and no behaviour. A constant's
 * name and its text can differ, as AdTypeContine is "revive", so logs and settings have to be
 * matched by the text. These are plain character pointers, so compare their contents, not the
 * pointers.
 */
#pragma once

namespace wobu {

// Place names of the rewarded videos and offers.
struct AdManager {
  static constexpr const char* AdTypeCoin = "getcoins";
  static constexpr const char* AdTypeAvatar = "getgift1";
  static constexpr const char* AdTypeContine = "revive";
  static constexpr const char* AdTypeGetGift = "getgift2";
  static constexpr const char* AdTypeGetGiftLater = "getgift3";
  static constexpr const char* AdWobuVideo = "wobu_video";
  static constexpr const char* AdTypeGetGiftByLock = "getgiftByLock";
  // The {0} is a slot for a value, so this is a pattern to be filled in before it names one place.
  static constexpr const char* AdTypeSkin = "activity{0}_skin";
  static constexpr const char* AdProp1_1 = "AdProp1_1";
  static constexpr const char* AdProp2_1 = "AdProp2_1";
  static constexpr const char* revive_challenge = "revive_challenge";
  static constexpr const char* Gravity_Unlock = "Gravity_Unlock";
  static constexpr const char* Gravity_revive = "Gravity_revive";
  static constexpr const char* egg_fast = "egg_fast";
  static constexpr const char* egg_get = "egg_get";
  static constexpr const char* egg_Gravity = "egg_Gravity";
  static constexpr const char* pet_activity = "pet_activity";
};

}  // namespace wobu

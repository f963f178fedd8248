#pragma once
#include <string>

namespace wobu {

// The outside pages the game links to. Each is a setting: its built-in address here, replaced
// by the remote setting of the same key when one is configured.
class Links {
 public:
  static std::string ReviewUrl();            // "url_review"
  static std::string PrivacyUrl();           // "url_privacy"
  static std::string ChannelPrivacyUrl();    // "url_channel_privacy"
  static std::string ChannelGameCenterUrl(); // "url_game_center"
  static std::string FollowUsUrl();          // "url_follow_us"
  // The store page of another app; "{0}" in the pattern stands for its id.
  static std::string StorePageUrl(const std::string& appId);  // "url_store_pattern"
  static std::string SupportMail();          // "support_mail"
};

}  // namespace wobu

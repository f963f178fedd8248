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
  // The publisher's page of its other games, opened with the more-games button's red dot; empty
  // (the default) when the button's own link is all there is.
  static std::string MoreGamesUrl();         // "url_more_games"
  // The store page of another app; "{0}" in the pattern stands for its id.
  static std::string StorePageUrl(const std::string& appId);  // "url_store_pattern"
  static std::string SupportMail();          // "support_mail"
  // The game's own page, what a share to Facebook links to.
  static std::string GamePageUrl();          // "url_game_page"
  // The networks' web pages for a new post: "{0}" stands for the message (Twitter) or the
  // game's page (Facebook), escaped as a query value.
  static std::string ShareTwitterUrl(const std::string& message);  // "url_share_twitter"
  static std::string ShareFacebookUrl();                           // "url_share_facebook"
};

}  // namespace wobu

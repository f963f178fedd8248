/*
 * Looks up the game's outside addresses, each from a remote setting with a built-in fallback. A
 * getter passes its key and default through one lookup on every call, so a changed setting takes
 * effect at the next click and nothing is cached here. Addresses with a variable part are
 * patterns, filled after the lookup, so a remote pattern gets the same substitution as the
 * built-in one.
 */
#include "services/device/Links.h"

#include "core/Uri.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {

std::string Setting(const char* key, const char* builtIn) {
  return RemoteSettings::Instance().ReadString(HuvrenOnlineParam{key, builtIn});
}

// The pattern with its "{0}" replaced by `value`.
std::string Filled(std::string pattern, const std::string& value) {
  const auto at = pattern.find("{0}");
  // Only the first marker is replaced, and 3 is its length: "apps/{0}" with "x1" gives "apps/x1".
  // A pattern without a marker comes back unchanged, without the value.
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}

}  // namespace

std::string Links::ReviewUrl() { return Setting("url_review", "https://wobu-tower.example/review"); }
std::string Links::PrivacyUrl() { return Setting("url_privacy", "https://wobu-tower.example/privacy"); }
std::string Links::ChannelPrivacyUrl() {
  return Setting("url_channel_privacy", "https://wobu-tower.example/privacy/channel");
}
std::string Links::ChannelGameCenterUrl() {
  return Setting("url_game_center", "https://wobu-tower.example/games");
}
std::string Links::MoreGamesUrl() { return Setting("url_more_games", ""); }
std::string Links::FollowUsUrl() { return Setting("url_follow_us", "https://wobu-tower.example/follow"); }
std::string Links::StorePageUrl(const std::string& appId) {
  return Filled(Setting("url_store_pattern", "https://wobu-tower.example/apps/{0}"), appId);
}
std::string Links::SupportMail() { return Setting("support_mail", "support@wobu-tower.example"); }
std::string Links::GamePageUrl() { return Setting("url_game_page", "https://wobu-tower.example/"); }
std::string Links::ShareTwitterUrl(const std::string& message) {
  // The message is escaped before it is filled in; a raw "&" would end the text parameter early.
  return Filled(Setting("url_share_twitter", "https://twitter.com/intent/tweet?text={0}"), Uri::EscapeDataString(message));
}
std::string Links::ShareFacebookUrl() {
  return Filled(Setting("url_share_facebook", "https://www.facebook.com/sharer/sharer.php?u={0}"),
                Uri::EscapeDataString(GamePageUrl()));
}

}  // namespace wobu

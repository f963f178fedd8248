#include "services/device/Links.h"

#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {

std::string Setting(const char* key, const char* builtIn) {
  return RemoteSettings::Instance().ReadString(HuvrenOnlineParam{key, builtIn});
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
std::string Links::FollowUsUrl() { return Setting("url_follow_us", "https://wobu-tower.example/follow"); }
std::string Links::StorePageUrl(const std::string& appId) {
  std::string pattern = Setting("url_store_pattern", "https://wobu-tower.example/apps/{0}");
  const auto at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, appId);
  return pattern;
}
std::string Links::SupportMail() { return Setting("support_mail", "support@wobu-tower.example"); }

}  // namespace wobu

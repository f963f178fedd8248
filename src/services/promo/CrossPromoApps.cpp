/*
 * Builds the two regional lists of promoted apps. Global and China pass the same two apps through
 * the App helper in opposite order, and since CrossPromo starts at position 0, the order decides
 * which is seen first.
 */
#include "services/promo/CrossPromoApps.h"

#include "engine/resources/Resources.h"

namespace wobu {
namespace {

// Ends with a slash because App appends the report path directly.
constexpr const char* kReportHost = "https://promo.wobu-tower.example/";

// The app id goes into both report links as it is, without URL escaping, so it must hold only
// URL-safe characters, as "jelly-stack" does.
IconLink App(const char* icon, const char* appId, int32_t nameId, const CrossPromoApps::Words& words) {
  IconLink app;
  app.sprite = Resources::LoadSprite(icon);
  app.appId = appId;
  app.show_url = std::string(kReportHost) + "show?app=" + appId;
  app.click_url = std::string(kReportHost) + "click?app=" + appId;
  // Without a word function the app id serves as the name, so the label is not empty.
  app.appName = words ? words(nameId) : appId;
  return app;
}

}  // namespace

std::vector<IconLink> CrossPromoApps::Global(const Words& words) {
  return {App("UI/CrossPromo/JellyStack", "jelly-stack", 10722, words), App("UI/CrossPromo/WobuJump", "wobu-jump", 10723, words)};
}

std::vector<IconLink> CrossPromoApps::China(const Words& words) {
  return {App("UI/CrossPromo/WobuJump", "wobu-jump", 10723, words), App("UI/CrossPromo/JellyStack", "jelly-stack", 10722, words)};
}

}  // namespace wobu

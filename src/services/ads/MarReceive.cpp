/*
 * Passes banner calls on to the shared ad manager, where the overlay reads the visibility, quits
 * the application on Exit, and only logs a line with the channel for more games.
 */
#include "services/ads/MarReceive.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {

MarReceive& MarReceive::GetInstance() {
  static MarReceive instance;
  return instance;
}

void MarReceive::ShowBanner(const std::string&) { HuvrenAdManager::Instance().SetBannerVisible(true); }

void MarReceive::HideBanner() { HuvrenAdManager::Instance().SetBannerVisible(false); }

void MarReceive::Exit() { Application::Quit(); }

void MarReceive::OpenMoreGame() { Log::Info("more games page (channel " + channel_ + ")"); }

}  // namespace wobu

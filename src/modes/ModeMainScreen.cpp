/*
 * Hooks the gravity mode into the main screen by handing MainScreenParts its callbacks: the
 * pager's builder, two pop checks and the opener of the lock panel.
 */
#include "modes/ModeMainScreen.h"

#include "modes/ModeContrl.h"
#include "modes/gravity/GravityLockPanel.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/main/MainScreenParts.h"

namespace wobu {

void RegisterModeMainScreen() {
  MainScreenParts::AddBuilder("ModeContrl", [](MainScreenContext& context) { ModeContrl::Build(context); });
  MainScreenParts::AddPopCheck(MainScreenParts::GravityOpenPop, "GravityOpen", &GravityModeManager::CheckGravityPop);
  MainScreenParts::AddPopCheck(MainScreenParts::GravityRewardCoinPop, "GravityRewardCoin",
                               &GravityModeManager::CheckRewardCoinPop);
  // `unlocked` waits in the panel and runs only after its video has succeeded.
  MainScreenParts::SetGravityLockPanel(
      [](std::function<void()> unlocked) { GravityLockPanel::Instance()->Show(std::move(unlocked)); });
}

}  // namespace wobu

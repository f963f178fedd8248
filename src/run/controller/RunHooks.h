#pragma once
#include <functional>

#include "core/ActionExtensions.h"

namespace wobu {

struct AvatarData;

// Where the classic run hands over to parts of the game that are built elsewhere: the acquisition
// dialogs and check, and what other parts do when the main screen is created or started (the
// local notifications, the events). Each hook has a default that does nothing, or takes the
// "no" path of an offer, so the run works on its own; the owning part installs its own at
// start-up. (The main screen's own buttons, badges and pop-ups are in run/main.)
struct RunHooks {
  // An offer dialog: the row, the "yes" action (handed a function that takes the video's
  // result), and the action for when the dialog has closed.
  using ResultCallback = std::function<void(bool)>;
  using OfferDialog = std::function<void(const AvatarData& row, std::function<void(ResultCallback)> yes, Action closed)>;

  // The ad-reward avatar and pet offers after a run with a gift or egg block. Without a dialog
  // the offer is declined (the avatar offer's spacing is kept as a decline would keep it).
  static inline OfferDialog showAdRewardAvatarDialog;
  static inline OfferDialog showAdRewardPetDialog;

  // The acquisition check; true when it started a change of scene.
  static inline std::function<bool(bool isStageOnly)> acquisitionCheck;

  // The main screen: after the screen was created and after it started (notifications, the
  // events' data); the skin event's total score at the end of a run.
  static inline std::function<void()> mainScreenCreated;
  static inline std::function<void()> mainScreenStarted;
  static inline std::function<void(int score)> skinEventAddScore;

  // Calls with the defaults.
  static void ShowAdRewardAvatarDialog(const AvatarData& row, std::function<void(ResultCallback)> yes, Action closed);
  static void ShowAdRewardPetDialog(const AvatarData& row, std::function<void(ResultCallback)> yes, Action closed);
  static bool AcquisitionCheck(bool isStageOnly);
  static void MainScreenCreated();
  static void MainScreenStarted();
  static void SkinEventAddScore(int score);

  // The avatar offer's decline: no further offer for 10 plays, 20 after a second decline, ...
  static void DeclineAdRewardAvatar();
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace wobu

#pragma once
#include <functional>

#include "core/ActionExtensions.h"

namespace wobu {

struct AvatarData;

// Where a mission clear hands its rewards to the acquisition dialogs, which live with the
// collection. Until those are installed, the reward is granted as it is earned: the row joins
// the owned list and `closed` runs.
struct MissionHooks {
  using GetDialog = std::function<void(const AvatarData& row, Action closed)>;
  static inline GetDialog showGetAvatarDialog;
  static inline GetDialog showGetBackgroundDialog;

  static void ShowGetAvatarDialog(const AvatarData& row, Action closed);
  static void ShowGetBackgroundDialog(const AvatarData& row, Action closed);
  static void Reset();
};

}  // namespace wobu

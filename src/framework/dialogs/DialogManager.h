/*
 * Declares two static front ends over DialogQueue, one per category type. A show step runs at once
 * when its queue is idle, otherwise inside a later HideDialog.
 */
#pragma once
#include <functional>

#include "framework/dialogs/DialogQueue.h"

namespace wobu {

enum class DialogCategory : int32_t { Other = 0 };
enum class OverwrapDialogCategory : int32_t { Other = 0 };

// The queue of ordinary dialogs (offers and questions).
class DialogManager {
 public:
  static void ShowDialog(std::function<void()> showAction, DialogCategory category = DialogCategory::Other);
  static void ShowDialogFastest(std::function<void()> showAction, DialogCategory category = DialogCategory::Other);
  // Every dialog that opened must lead to one call here after closing; without it the queue stays
  // showing and later requests only pile up.
  static void HideDialog();
  static void RemoveAllCallback();
  static void ResetAll();
  // True only while requests wait: with one dialog open and none behind it this is false, while
  // isShowing is true.
  static bool ExistsDialog();
  static bool isShowing();
  static DialogQueue<DialogCategory>& Queue();
};

// The queue of grant announcements, which may open while an ordinary dialog is up.
class OverwrapDialogManager {
 public:
  static void ShowDialog(std::function<void()> showAction,
                         OverwrapDialogCategory category = OverwrapDialogCategory::Other);
  static void ShowDialogFastest(std::function<void()> showAction,
                                OverwrapDialogCategory category = OverwrapDialogCategory::Other);
  static void HideDialog();
  static void RemoveAllCallback();
  static void ResetAll();
  static bool ExistsDialog();
  static bool isShowing();
  static DialogQueue<OverwrapDialogCategory>& Queue();
};

}  // namespace wobu

/*
 * Forwards the static calls of each manager to a queue of its own, so an open ordinary dialog does
 * not make an announcement wait, nor the other way round.
 */
#include "framework/dialogs/DialogManager.h"

namespace wobu {

DialogQueue<DialogCategory>& DialogManager::Queue() {
  // Created on the first call, so the queue is ready even for code that runs during static
  // initialisation.
  static DialogQueue<DialogCategory> queue;
  return queue;
}
void DialogManager::ShowDialog(std::function<void()> a, DialogCategory c) { Queue().ShowDialog(std::move(a), c); }
// Jumps the line but does not interrupt the open dialog. If A and then B are asked for this way
// while one is open, B opens first.
void DialogManager::ShowDialogFastest(std::function<void()> a, DialogCategory c) {
  Queue().ShowDialogFastest(std::move(a), c);
}
void DialogManager::HideDialog() { Queue().HideDialog(); }
void DialogManager::RemoveAllCallback() { Queue().RemoveAllCallback(); }
void DialogManager::ResetAll() { Queue().ResetAll(); }
bool DialogManager::ExistsDialog() { return Queue().ExistsDialog(); }
bool DialogManager::isShowing() { return Queue().isShowing; }

DialogQueue<OverwrapDialogCategory>& OverwrapDialogManager::Queue() {
  static DialogQueue<OverwrapDialogCategory> queue;
  return queue;
}
void OverwrapDialogManager::ShowDialog(std::function<void()> a, OverwrapDialogCategory c) {
  Queue().ShowDialog(std::move(a), c);
}
void OverwrapDialogManager::ShowDialogFastest(std::function<void()> a, OverwrapDialogCategory c) {
  Queue().ShowDialogFastest(std::move(a), c);
}
void OverwrapDialogManager::HideDialog() { Queue().HideDialog(); }
void OverwrapDialogManager::RemoveAllCallback() { Queue().RemoveAllCallback(); }
void OverwrapDialogManager::ResetAll() { Queue().ResetAll(); }
bool OverwrapDialogManager::ExistsDialog() { return Queue().ExistsDialog(); }
bool OverwrapDialogManager::isShowing() { return Queue().isShowing; }

}  // namespace wobu

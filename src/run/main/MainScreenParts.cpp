/*
 * Holds what other parts of the game register for the main screen and runs it on request: builders
 * that fill the context, ordered checks for pop-ups, one function for the event buttons and one
 * for the lock panel. Registration has to come before the matching call: a builder added after
 * Build waits for the next one, and the two single functions report false while unset.
 */
#include "run/main/MainScreenParts.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace wobu {

// A static inside the function is created on the first call, so parts may register during static
// initialisation in any order; the accessors below work alike.
std::vector<std::pair<std::string, MainScreenParts::Builder>>& MainScreenParts::builders() {
  static std::vector<std::pair<std::string, Builder>> list;
  return list;
}

std::vector<MainScreenParts::Entry>& MainScreenParts::popChecks() {
  static std::vector<Entry> list;
  return list;
}

std::vector<MainScreenParts::Entry>& MainScreenParts::eventPopups() {
  static std::vector<Entry> list;
  return list;
}

MainScreenParts::EventButtons& MainScreenParts::eventButtons() {
  static EventButtons function;
  return function;
}

MainScreenParts::LockPanel& MainScreenParts::gravityLockPanel() {
  static LockPanel function;
  return function;
}

void MainScreenParts::SetGravityLockPanel(LockPanel panel) { gravityLockPanel() = std::move(panel); }

bool MainScreenParts::ShowGravityLockPanel(std::function<void()> unlocked) {
  if (!gravityLockPanel()) return false;
  gravityLockPanel()(std::move(unlocked));
  return true;
}

void MainScreenParts::AddBuilder(const std::string& name, Builder builder) {
  if (!builder) return;
  auto& list = builders();
  // Registering again (a second engine in one process) replaces the part instead of doubling it.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.first == name; });
  // The replacement keeps the old place: after A, B, registering A again still builds A first.
  if (it != list.end()) it->second = std::move(builder);
  else list.emplace_back(name, std::move(builder));
}

// Keeps the list sorted by rising order, with one entry per name. Adding order 20 to 10, 20, 30
// puts it after the existing 20; an entry registered again moves to the place of its new order.
void MainScreenParts::Insert(std::vector<Entry>& list, Entry entry) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == entry.name; }),
             list.end());
  // Stable: equal orders keep their registration order.
  auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                             [](int order, const Entry& e) { return order < e.order; });
  list.insert(at, std::move(entry));
}

void MainScreenParts::AddPopCheck(int order, const std::string& name, Check check) {
  if (check) Insert(popChecks(), {order, name, std::move(check)});
}

void MainScreenParts::AddEventPopup(int order, const std::string& name, Check check) {
  if (check) Insert(eventPopups(), {order, name, std::move(check)});
}

void MainScreenParts::SetEventButtons(EventButtons function) { eventButtons() = std::move(function); }

void MainScreenParts::Build(MainScreenContext& context) {
  for (auto& [name, builder] : builders()) {
    try {
      builder(context);
    } catch (const std::exception& e) {
      // One broken part must not take the title screen with it.
      Log::Error("The main screen part " + name + " could not be built: " + e.what());
    }
  }
}

bool MainScreenParts::RunInOrder(const std::vector<Entry>& entries) {
  // A copy: a check may open a pop-up that registers or replaces checks.
  const std::vector<Entry> list = entries;
  // The first check to return true ends the round, and those after it aren't asked.
  for (const Entry& entry : list)
    if (entry.check()) return true;
  return false;
}

bool MainScreenParts::RunPopChecks() { return RunInOrder(popChecks()); }

bool MainScreenParts::RunEventPopups() { return RunInOrder(eventPopups()); }

bool MainScreenParts::ApplyEventButtons(bool active) {
  if (!eventButtons()) return false;
  eventButtons()(active);
  return true;
}

// Empties all five registrations; parts must register again before the next Build.
void MainScreenParts::Clear() {
  builders().clear();
  popChecks().clear();
  eventPopups().clear();
  eventButtons() = nullptr;
  gravityLockPanel() = nullptr;
}

}  // namespace wobu

/*
 * Decides who handles a back key press, in a fixed order: an ad, the enable flag, the top of the
 * stack, and last the generic action or the channel's own exit. The generic action is shared by
 * the whole process, while the stack belongs to the instance.
 */
#include "framework/input/BackButtonManager.h"

#include <exception>

#include "core/ActionExtensions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"

namespace wobu {
namespace {
// A function-local static is built on first use, so the action can be set before any instance
// exists.
std::function<void()>& GenericAction() {
  static std::function<void()> action = ActionExtensions::EmptyAction();
  return action;
}
}  // namespace

void BackButtonManager::SetGenericAction(std::function<void()> action) {
  GenericAction() = action ? std::move(action) : ActionExtensions::EmptyAction();
}

const std::function<void()>& BackButtonManager::genericBackAction() { return GenericAction(); }

void BackButtonManager::Update() {
  if (!Input::BackKeyDown()) return;
  // An ad on screen owns the key and acts on it now; nothing is left over for after it.
  if (HuvrenAdManager::Instance().BackPressed()) return;
  if (!isEnable) return;
  if (!backActionStack.empty()) {
    PopAction(true);
    return;
  }
  MarReceive& bridge = MarReceive::GetInstance();
  const std::string& channel = bridge.getChannelName();
  // These two channels do not run the generic action; without exit support the press does nothing.
  if (channel != "1007" && channel != "1008") {
    GenericAction()();
  } else if (bridge.isSupportExit()) {
    bridge.Exit();
  }
}

void BackButtonManager::SetAction(std::function<void()> action) {
  // Wrapped so that both kinds of action share one stack type; the pressed flag is dropped.
  backActionStack.push_back([action = std::move(action)](bool) { action(); });
}

void BackButtonManager::SetAction(std::function<void(bool)> action) { backActionStack.push_back(std::move(action)); }

void BackButtonManager::PopAction(bool isPressedBackButton) {
  if (backActionStack.empty()) return;
  // The entry leaves the stack before it runs, so it may push or pop others itself.
  std::function<void(bool)> top = std::move(backActionStack.back());
  backActionStack.pop_back();
  try {
    top(isPressedBackButton);
  } catch (const std::exception& e) {
    Log::Warning(std::string("back action failed: ") + e.what());
  } catch (...) {
    Log::Warning("back action failed");
  }
}

void BackButtonManager::DestroyOneAction() {
  if (!backActionStack.empty()) backActionStack.pop_back();
}

}  // namespace wobu

#pragma once
#include <functional>
#include <vector>

#include "core/SceneSingleton.h"

namespace wobu {

// The back key's router: a stack of close actions, the top one being what the back key does
// now; with an empty stack the generic action (the exit confirmation) runs. While an ad covers
// the screen the key is the ad's (it skips or closes it) and the stack is left alone.
class BackButtonManager : public SceneSingleton<BackButtonManager> {
 public:
  std::vector<std::function<void(bool)>> backActionStack;
  bool isEnable = true;

  void Update() override;

  void SetAction(std::function<void()> action);
  void SetAction(std::function<void(bool)> action);
  void PopAction() { PopAction(false); }
  // Pops the top entry and runs it; an empty stack, or an error raised by the entry, is swallowed.
  void PopAction(bool isPressedBackButton);
  void DestroyOneAction();
  void DestroyAllAction() { backActionStack.clear(); }
  void SetEnable() { isEnable = true; }
  void SetDisable() { isEnable = false; }

  // The action for an empty stack; set once at start-up, so it is kept for the process.
  static void SetGenericAction(std::function<void()> action);
  static const std::function<void()>& genericBackAction();
};

}  // namespace wobu

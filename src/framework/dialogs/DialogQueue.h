#pragma once
#include <deque>
#include <functional>

namespace wobu {

// One queue of dialog requests: one dialog of the queue is open at a time; requests made while
// it is open wait in order and open when it has closed.
template <typename Category>
class DialogQueue {
 public:
  struct ShowActionData {
    std::function<void()> showAction;
    Category category;
  };

  void ShowDialog(std::function<void()> showAction, Category category) {
    if (!isShowing) {
      isShowing = true;
      showAction();
      return;
    }
    callbackList.push_back({std::move(showAction), category});
  }

  void ShowDialogFastest(std::function<void()> showAction, Category category) {
    if (!isShowing) {
      isShowing = true;
      showAction();
      return;
    }
    callbackList.push_front({std::move(showAction), category});
  }

  // The current dialog has closed: open the next one (the queue stays showing), or go idle.
  void HideDialog() {
    if (!callbackList.empty()) {
      // Take it out before running it: the show step may itself queue more requests.
      ShowActionData next = std::move(callbackList.front());
      callbackList.pop_front();
      next.showAction();
      return;
    }
    isShowing = false;
  }

  void RemoveAllCallback() { callbackList.clear(); }
  void ResetAll() {
    RemoveAllCallback();
    isShowing = false;
  }
  bool ExistsDialog() const { return !callbackList.empty(); }

  bool isShowing = false;
  std::deque<ShowActionData> callbackList;
};

}  // namespace wobu

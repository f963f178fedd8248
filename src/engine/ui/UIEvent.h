#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace wobu {

// A list of callbacks a control raises (a button's click, a toggle's or slider's new value).
// AddListener returns a token for RemoveListener; listeners added or removed while the event is
// being raised take effect from the next Invoke.
template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = int;

  Token AddListener(Listener listener) {
    const Token token = ++lastToken_;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  // False when the token is not (or no longer) listening.
  bool RemoveListener(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->token == token) {
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    // A copy, so a listener may remove itself or others (or destroy the control) safely.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot)
      if (e.listener) e.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

}  // namespace wobu

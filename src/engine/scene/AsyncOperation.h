#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace wobu {

// The progress of a scene load or unload that finishes on a later frame.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  static AsyncOperation Create();
  static AsyncOperation Failed();

  bool valid() const { return state_ != nullptr; }
  bool isDone() const { return state_ && state_->done; }
  bool failed() const { return state_ && state_->failed; }
  float progress() const { return state_ ? (state_->done ? 1.0f : 0.0f) : 0.0f; }
  // Called when the operation completes, or at once when it already has.
  void OnCompleted(std::function<void()> callback) const;

  void Complete() const;

 private:
  struct State {
    bool done = false;
    bool failed = false;
    std::vector<std::function<void()>> completed;
  };
  std::shared_ptr<State> state_;
};

}  // namespace wobu

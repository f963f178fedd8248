/*
 * Copies of an operation share one State, so completing any copy marks them all done and runs the
 * waiting callbacks once.
 */
#include "engine/scene/AsyncOperation.h"

namespace wobu {

AsyncOperation AsyncOperation::Create() {
  AsyncOperation op;
  op.state_ = std::make_shared<State>();
  return op;
}

AsyncOperation AsyncOperation::Failed() {
  AsyncOperation op = Create();
  op.state_->failed = true;
  op.state_->done = true;
  return op;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
  if (!state_) return;
  if (state_->done) {
    callback();
    return;
  }
  state_->completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() const {
  if (!state_ || state_->done) return;
  state_->done = true;
  // The list is moved out before the calls, so a callback may safely add another, which runs at
  // once because done is already set.
  auto callbacks = std::move(state_->completed);
  state_->completed.clear();
  for (auto& cb : callbacks) cb();
}

}  // namespace wobu

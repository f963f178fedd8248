#include "engine/platform/WorkerThread.h"

#include <system_error>

namespace wobu {

bool WorkerThread::Start(Job job) {
  Abort();
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the caller takes its way for a thread that cannot start.
  (void)job;
  return false;
#endif
  auto state = std::make_shared<State>();
  try {
    thread_ = std::thread([state, job = std::move(job)] {
      job(state->stop);
      state->done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    return false;
  }
  state_ = std::move(state);
  return true;
}

void WorkerThread::Abort() {
  if (!state_) return;
  state_->stop.store(true, std::memory_order_release);
  if (thread_.joinable()) {
    if (state_->done.load(std::memory_order_acquire)) thread_.join();
    else thread_.detach();
  }
  state_.reset();
}

bool WorkerThread::running() const { return state_ && !state_->done.load(std::memory_order_acquire); }

}  // namespace wobu

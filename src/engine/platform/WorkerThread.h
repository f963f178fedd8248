#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace wobu {

// Runs one job on a thread of its own, for work that would stall the frame loop (a name
// lookup, a network wait). The job is handed a stop flag to look at between its steps.
//
// Only the thread that started it aborts it, and Abort never waits: a job that has ended is
// joined, one that is still busy (a name lookup cannot be interrupted) is let go and ends on
// its own. So the job must own everything it touches (capture shared state, never `this` of
// something the main thread may destroy).
class WorkerThread {
 public:
  using Job = std::function<void(const std::atomic<bool>& stop)>;

  WorkerThread() = default;
  ~WorkerThread() { Abort(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Aborts a job still running, then starts this one. False when no thread could be made.
  bool Start(Job job);
  // Raises the stop flag and lets the thread go.
  void Abort();
  // A job was started and has not ended yet.
  bool running() const;

 private:
  struct State {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
  };
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace wobu

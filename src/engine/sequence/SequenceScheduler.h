#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

class Component;

struct SequenceState : std::enable_shared_from_this<SequenceState> {
  Sequence::Handle top;
  std::coroutine_handle<> current;
  Component* owner = nullptr;
  int ownerIndex = -1;
  bool running = false;
  bool stopped = false;
  bool finished = false;
  WaitRequest wait;
  int64_t registeredFrame = 0;
  int64_t registeredStep = 0;
};

// Runs timed sequences at the frame's boundaries: after each physics step, after Update, and
// at the end of the frame. A sequence never resumes in the same phase pass in which it began
// to wait, so one that waits a frame always resumes on a later frame.
class SequenceScheduler {
 public:
  SequenceScheduler();
  ~SequenceScheduler();

  SequenceHandle Start(Component* owner, Sequence sequence);
  void Stop(SequenceState* state);
  void StopAllOf(Component* owner);
  void Submit(SequenceState* state, std::coroutine_handle<> current, WaitRequest request);

  void RunPhysicsStep();
  void RunFrame();
  void RunEndOfFrame();
  // Stops everything (engine shutdown).
  void Clear();

  size_t LiveCount() const { return live_; }
  // Sequences that resume (or look again) at every frame or physics step, rather than after a
  // time: tweens, polls, frame counters. While one lives the loop keeps its full rate.
  size_t FrameBoundCount() const;

 private:
  void Resume(const std::shared_ptr<SequenceState>& state);
  void Finish(SequenceState* state);
  bool Ready(SequenceState* state) const;
  void RunList(std::vector<std::shared_ptr<SequenceState>>& list);

  std::vector<std::shared_ptr<SequenceState>> frameWaits_;
  std::vector<std::shared_ptr<SequenceState>> physicsWaits_;
  std::vector<std::shared_ptr<SequenceState>> endWaits_;
  std::vector<std::shared_ptr<SequenceState>> scratch_;
  size_t live_ = 0;
};

}  // namespace wobu

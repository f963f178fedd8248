/*
 * Runs sequence coroutines from their start until their frames are destroyed. Start resumes a
 * sequence at once, up to its first wait; the awaiter then goes through SubmitWait to Submit,
 * which files the state in the list for its kind of wait. RunPhysicsStep, RunFrame and
 * RunEndOfFrame each sweep one list and resume what Ready lets through, and Finish unlinks the
 * state from its owner and destroys the coroutine. Between resumes the wait lists hold the owning
 * pointers, while handles hold weak ones and components raw ones.
 */
#include "engine/sequence/SequenceScheduler.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace wobu {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // Only an awaited child has a continuation. Returning it resumes the parent directly, and
  // `current` must follow, as it names the coroutine to resume next. A top sequence returns the
  // no-op coroutine, which hands control back to Resume.
  if (p.continuation) {
    if (p.root) p.root->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
  // The child inherits the root, so a wait at any depth of nesting is filed under the one state
  // that Start made.
  child.promise().root = parent.promise().root;
  child.promise().continuation = parent;
  if (child.promise().root) child.promise().root->current = child;
  return child;
}

bool SequenceHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

void SequenceHandle::Stop() {
  if (auto s = state_.lock()) Engine::Current().scheduler().Stop(s.get());
}

WaitRequest WaitSeconds::Request() const {
  // The target is fixed when the wait begins: 0.5 seconds awaited at game time 10.0 gives 10.5.
  return {WaitKind::Seconds, Time::timeAsDouble() + static_cast<double>(seconds), {}, {}};
}

WaitRequest WaitRealSeconds::Request() const {
  return {WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + static_cast<double>(seconds), {}, {}};
}

void SubmitWait(SequenceState* state, std::coroutine_handle<> current, WaitRequest request) {
  Engine::Current().scheduler().Submit(state, current, std::move(request));
}

SequenceScheduler::SequenceScheduler() = default;

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
  if (!sequence.valid()) return {};
  auto state = std::make_shared<SequenceState>();
  state->top = sequence.Release();
  state->top.promise().root = state.get();
  state->current = state->top;
  state->owner = owner;
  state->ownerIndex = static_cast<int>(owner->sequences_.size());
  owner->sequences_.push_back(state.get());
  ++live_;
  SequenceHandle handle(state);
  // Runs the body up to its first wait before Start returns, so the handle may already read as not
  // running.
  Resume(state);
  return handle;
}

void SequenceScheduler::Submit(SequenceState* state, std::coroutine_handle<> current, WaitRequest request) {
  state->current = current;
  state->wait = std::move(request);
  state->registeredFrame = Time::frameCount();
  state->registeredStep = Time::fixedStepCount();
  // A sequence stopped while it ran is not queued; Resume sees the flag once the coroutine has
  // suspended, and finishes it.
  if (state->stopped) return;
  auto shared = state->shared_from_this();
  switch (state->wait.kind) {
    case WaitKind::PhysicsStep: physicsWaits_.push_back(std::move(shared)); break;
    case WaitKind::EndOfFrame: endWaits_.push_back(std::move(shared)); break;
    default: frameWaits_.push_back(std::move(shared)); break;
  }
}

void SequenceScheduler::Resume(const std::shared_ptr<SequenceState>& keep) {
  SequenceState* state = keep.get();
  state->running = true;
  state->current.resume();
  state->running = false;
  if (state->finished) return;
  // An error in a child is rethrown in its parent by await_resume, so only one that no level
  // caught arrives at `top`.
  if (state->stopped || state->top.done()) {
    if (!state->stopped && state->top.promise().error) {
      try {
        std::rethrow_exception(state->top.promise().error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Sequence ended by an error: ") + e.what());
      } catch (...) {
        Log::Error("Sequence ended by an unknown error");
      }
    }
    Finish(state);
  }
}

void SequenceScheduler::Finish(SequenceState* state) {
  if (state->finished) return;
  // Set before the frame is destroyed, so a destructor in it that calls Stop on this sequence
  // returns early.
  state->finished = true;
  if (Component* owner = state->owner) {
    auto& list = owner->sequences_;
    const int i = state->ownerIndex;
    if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<size_t>(i)] == state) {
      // Swap-remove: finishing A in [A, B, C] moves C to slot 0 and sets its index to 0, leaving
      // [C, B].
      list[static_cast<size_t>(i)] = list.back();
      list[static_cast<size_t>(i)]->ownerIndex = i;
      list.pop_back();
    }
    state->owner = nullptr;
  }
  if (state->top) {
    Sequence::Handle top = state->top;
    state->top = {};
    top.destroy();
  }
  --live_;
}

void SequenceScheduler::Stop(SequenceState* state) {
  if (state->finished || state->stopped) return;
  state->stopped = true;
  // A running coroutine must not be destroyed under its own feet, so then only the flag is set.
  if (!state->running) Finish(state);
}

void SequenceScheduler::StopAllOf(Component* owner) {
  while (!owner->sequences_.empty()) {
    SequenceState* state = owner->sequences_.back();
    if (state->running) {
      // A sequence that is running now stops at its next wait; take it off the owner already.
      state->stopped = true;
      owner->sequences_.pop_back();
      state->owner = nullptr;
      state->ownerIndex = -1;
      continue;
    }
    Stop(state);
  }
}

size_t SequenceScheduler::FrameBoundCount() const {
  size_t n = 0;
  for (const auto* list : {&frameWaits_, &physicsWaits_, &endWaits_}) {
    for (const auto& state : *list) {
      // Stopped sequences stay in their list until its next sweep, so they are passed over here.
      if (!state || state->finished || state->stopped) continue;
      if (state->wait.kind != WaitKind::Seconds && state->wait.kind != WaitKind::RealSeconds) ++n;
    }
  }
  return n;
}

bool SequenceScheduler::Ready(SequenceState* state) const {
  switch (state->wait.kind) {
    case WaitKind::PhysicsStep: return Time::fixedStepCount() > state->registeredStep;
    case WaitKind::EndOfFrame: return true;
    default: break;
  }
  // Even WaitSeconds(0), whose target is already reached, waits for a later frame.
  if (Time::frameCount() <= state->registeredFrame) return false;
  switch (state->wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::timeAsDouble() >= state->wait.target;
    case WaitKind::RealSeconds: return Time::realtimeSinceStartupAsDouble() >= state->wait.target;
    case WaitKind::Until: return !state->wait.until || state->wait.until();
    case WaitKind::Operation: return !state->wait.operation.valid() || state->wait.operation.isDone();
    default: return true;
  }
}

void SequenceScheduler::RunList(std::vector<std::shared_ptr<SequenceState>>& list) {
  if (list.empty()) return;
  std::vector<std::shared_ptr<SequenceState>> batch;
  batch.swap(scratch_);
  batch.swap(list);  // `list` is now empty (the old scratch), `batch` holds the waiters
  for (auto& sp : batch) {
    SequenceState* state = sp.get();
    if (state->finished || state->stopped) continue;
    if (!Ready(state)) {
      list.push_back(std::move(sp));
      continue;
    }
    // Drops the old predicate and operation before resuming, since the sequence may submit its
    // next wait during Resume.
    state->wait = WaitRequest{};
    Resume(sp);
  }
  batch.clear();
  scratch_.swap(batch);
}

void SequenceScheduler::RunPhysicsStep() { RunList(physicsWaits_); }
void SequenceScheduler::RunFrame() { RunList(frameWaits_); }
void SequenceScheduler::RunEndOfFrame() { RunList(endWaits_); }

void SequenceScheduler::Clear() {
  for (auto* list : {&frameWaits_, &physicsWaits_, &endWaits_}) {
    // The list is emptied first, so whatever destructors queue while frames are destroyed cannot
    // disturb this loop.
    auto copy = std::move(*list);
    list->clear();
    for (auto& sp : copy) Stop(sp.get());
  }
}

}  // namespace wobu

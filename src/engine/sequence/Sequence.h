#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/AsyncOperation.h"

namespace wobu {

struct SequenceState;

// A timed sequence: a coroutine run by the frame loop on behalf of the component that owns it.
//
//   Sequence Blink(Component* self) {
//     co_await WaitSeconds(0.2f);
//     ...
//   }
//   handle = StartSequence(Blink(this));
//
// It may wait with co_await on WaitSeconds, WaitRealSeconds, NextFrame, NextPhysicsStep,
// EndOfFrame, WaitUntil, an AsyncOperation, or another Sequence (which then runs inline as part
// of this one). It ends when it returns, when its handle is stopped, or when its owner is
// destroyed or deactivated; in the last two cases its frame is destroyed where it waits, so no
// code after the wait (and no callback) runs.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceState* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a sequence runs it as a part of the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  Handle h_;
};

// Stops and inspects one running sequence. Copies watch the same sequence; an empty handle,
// or one whose sequence has ended, reads as not running, and stopping it does nothing.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<SequenceState> state_;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Until, Operation };

// What a waiting sequence waits for.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double target = 0.0;  // game time or real time to reach
  std::function<bool()> until;
  AsyncOperation operation;
};

void SubmitWait(SequenceState* state, std::coroutine_handle<> current, WaitRequest request);

namespace detail {
template <typename Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) {
    SubmitWait(h.promise().root, h, static_cast<Derived*>(this)->Request());
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time (resumes no earlier than the next frame).
struct WaitSeconds : detail::WaitAwaiter<WaitSeconds> {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  WaitRequest Request() const;
};
// Waits `seconds` of real time, whatever the time scale.
struct WaitRealSeconds : detail::WaitAwaiter<WaitRealSeconds> {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  WaitRequest Request() const;
};
struct NextFrame : detail::WaitAwaiter<NextFrame> {
  WaitRequest Request() const { return {WaitKind::NextFrame, 0.0, {}, {}}; }
};
struct NextPhysicsStep : detail::WaitAwaiter<NextPhysicsStep> {
  WaitRequest Request() const { return {WaitKind::PhysicsStep, 0.0, {}, {}}; }
};
struct EndOfFrame : detail::WaitAwaiter<EndOfFrame> {
  WaitRequest Request() const { return {WaitKind::EndOfFrame, 0.0, {}, {}}; }
};
// Checked once a frame, after Update. Name it before awaiting it when the predicate is a lambda
// that captures anything with a destructor:
//   WaitUntil loaded([state] { return state->done; });
//   co_await loaded;
// (GCC 12 destroys the captures of a lambda written inside the co_await expression twice.)
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  WaitRequest Request() const { return {WaitKind::Until, 0.0, predicate, {}}; }
};
struct WaitOperation : detail::WaitAwaiter<WaitOperation> {
  explicit WaitOperation(AsyncOperation op) : operation(std::move(op)) {}
  AsyncOperation operation;
  WaitRequest Request() const { return {WaitKind::Operation, 0.0, {}, operation}; }
};

}  // namespace wobu

/*
 * Keeps message pop-ups in first-in, first-out order. Push appends a request, Current exposes the
 * front one, and CloseCurrent removes it and runs its callback. The queue and the id counter are
 * function-local statics, created on first use.
 */
#include "services/popup/PopViewQueue.h"

#include "engine/base/Log.h"

namespace wobu {
namespace {
// Ids start at 1, so the default 0 of a Request is never handed out by Push.
int64_t& NextId() {
  static int64_t next = 1;
  return next;
}
}  // namespace

std::deque<PopViewQueue::Request>& PopViewQueue::Requests() {
  static std::deque<Request> requests;
  return requests;
}

void PopViewQueue::Push(std::string text, std::function<void()> onClosed) {
  // Logged first because the next line moves the text away.
  Log::Info("message pop-up: " + text);
  Requests().push_back({NextId()++, std::move(text), std::move(onClosed)});
}

// The pointer goes into the queue: it survives a Push but not the removal of that request by
// CloseCurrent or Clear.
const PopViewQueue::Request* PopViewQueue::Current() { return Requests().empty() ? nullptr : &Requests().front(); }

void PopViewQueue::CloseCurrent() {
  if (Requests().empty()) return;
  // The callback is taken out before pop_front destroys its request. With A and B queued, if A's
  // callback pushes C, the queue is then B, C.
  std::function<void()> onClosed = std::move(Requests().front().onClosed);
  Requests().pop_front();
  if (onClosed) onClosed();
}

size_t PopViewQueue::Count() { return Requests().size(); }

void PopViewQueue::Clear() { Requests().clear(); }

}  // namespace wobu

#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace wobu {

// The publisher's message pop-ups waiting to be seen, oldest first: the first one is on screen
// (the framework draws it), the others wait their turn. Main thread only.
class PopViewQueue {
 public:
  struct Request {
    int64_t id = 0;
    std::string text;
    std::function<void()> onClosed;  // may be empty
  };

  static void Push(std::string text, std::function<void()> onClosed);
  // The pop-up to show now; nothing when none waits.
  static const Request* Current();
  // The player closed the current pop-up: it leaves the queue first, then its callback runs (a
  // pop-up the callback shows waits behind those already queued). Nothing when none is open.
  static void CloseCurrent();
  static size_t Count();
  // Forgets every request without running a callback (a fresh engine in tests).
  static void Clear();

 private:
  static std::deque<Request>& Requests();
};

}  // namespace wobu

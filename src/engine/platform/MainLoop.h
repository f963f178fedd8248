#pragma once
#include <functional>

namespace wobu {

// Drives the frame loop. On the desktop the loop runs right here. A browser page may not loop
// (nothing would be drawn, no input would arrive): there the browser calls the frame once per
// display frame, and Run hands control back to the browser instead of returning.
class MainLoop {
 public:
  struct Steps {
    std::function<bool()> frame;     // one frame; false ends the loop
    std::function<void()> pace;      // between two frames, on the desktop (a browser paces its own)
    std::function<int()> finish;     // after the last frame; the program's exit status
    // In a browser only, after `finish`: what the caller's destructors do on the desktop, where
    // Run returns (in a browser it never does, and the caller's locals stay alive meanwhile).
    std::function<void()> teardown;
  };

  // Desktop: runs the frames, then returns finish()'s status. Browser: starts the frames and
  // does not return to the caller.
  static int Run(Steps steps);
};

}  // namespace wobu

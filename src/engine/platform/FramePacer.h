#pragma once
#include <cstdint>

namespace wobu {

class Engine;
class RenderModule;

// Paces the frames of a real window: a frame is due at the engine's target rate; at a resting
// rate once the screen has shown nothing new for a while (the render module drew nothing) and
// no sequence waits on the next frame (a tween, a poll, a count of frames); at a low rate
// while the window has no focus (unless the app runs in the background) and at a lower one
// while it cannot be seen at all. Between frames the thread sleeps on the platform's
// events, and a press, a key or a window event starts the next frame at once; the first frame
// that changes something brings the full rate back.
class FramePacer {
 public:
  static constexpr int kRestingFrameRate = 20;
  static constexpr int kRestAfterFrames = 30;
  static constexpr int kUnfocusedFrameRate = 10;
  static constexpr int kHiddenFrameRate = 2;

  // What the rate depends on.
  struct Facts {
    int targetFrameRate = 60;
    bool window = false;  // without one (headless) the target rate always holds
    bool hidden = false;  // minimised or hidden
    bool focused = true;
    bool runInBackground = false;
    bool skipsUnchangedFrames = false;
    int64_t framesUnchanged = 0;  // in a row, not presented
    bool frameBoundSequences = false;  // some sequence resumes at every frame
  };
  static int FrameRate(const Facts& facts);
  // The frame rate for the window as it is now.
  static int FrameRate(const Engine& engine, const RenderModule* render);
  // Sleeps until `frameSeconds` after the frame's start, of which `spentSeconds` are gone, or
  // until an event calls for the next frame sooner.
  static void WaitForNextFrame(Engine& engine, const RenderModule* render, double spentSeconds);
};

}  // namespace wobu

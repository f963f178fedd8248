#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "engine/platform/DataDirLock.h"

namespace wobu {

class Engine;

// The game's process: builds the engine for the options, registers the scenes, loads the
// start-up scene and runs frames until the player quits or --frames is reached.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  // Returns the exit status; in a browser it starts the frames and does not return (the page
  // hears the status when the game ends).
  int Run();
  // The engine after Run() has returned, still holding the last frame's scenes (tests look at
  // what the run left on screen); nothing before Run().
  Engine* engine() const { return engine_.get(); }

 private:
  void ApplyServiceOptions();
  // One frame of the loop; false once the game is to end (quit, or --frames reached).
  bool NextFrame();
  // Between two frames of a window: waits out the rest of the frame's time.
  void PaceFrame();
  // After the last frame: the summary and the screenshot; the exit status.
  int Finish();
  // Queues the back key of --press-back-at for this frame (down at N, up at N + 1).
  void PressBackKeys(int64_t frame);
  // Queues the taps of --tap-at for this frame (down at N, up at N + 1, at the same point).
  void TapAt(int64_t frame);

  AppOptions options_;
  DataDirLock lock_;  // the data folder, held while the game runs
  std::unique_ptr<Engine> engine_;
  int64_t frame_ = 0;
  double last_ = 0;        // real time of the last frame's start
  double frameStart_ = 0;  // real time of this frame's start
};

}  // namespace wobu

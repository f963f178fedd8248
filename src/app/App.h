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
  int Run();
  // The engine after Run() has returned, still holding the last frame's scenes (tests look at
  // what the run left on screen); nothing before Run().
  Engine* engine() const { return engine_.get(); }

 private:
  void ApplyServiceOptions();
  void RunFrames();
  // Queues the back key of --press-back-at for this frame (down at N, up at N + 1).
  void PressBackKeys(int64_t frame);
  // Queues the taps of --tap-at for this frame (down at N, up at N + 1, at the same point).
  void TapAt(int64_t frame);

  AppOptions options_;
  DataDirLock lock_;  // the data folder, held while the game runs
  std::unique_ptr<Engine> engine_;
};

}  // namespace wobu

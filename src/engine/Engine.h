#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/base/Random.h"
#include "engine/math/Rect.h"
#include "engine/input/Input.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace wobu {

struct ScreenState {
  int width = 750;
  int height = 1334;
  float dpi = 96.0f;
  bool fullScreen = false;
  // Where the game area lies in the output (pixels, origin top left), the output's size and the
  // drawing resolution's share of the output (1: every output pixel), as the render module laid
  // them out; without one, the game area is the whole output.
  Rect area{0, 0, 0, 0};
  int outputWidth = 0;
  int outputHeight = 0;
  float renderScale = 1.0f;
  // What the game asked the drawing resolution to be (a share of the game area).
  float requestedScale = 1.0f;
  // The platform's: insets of the output nothing should be drawn under (output pixels) and the
  // device's orientation (DeviceOrientation values).
  float insetTop = 0, insetRight = 0, insetBottom = 0, insetLeft = 0;
  int deviceOrientation = 1;
  // The orientation asked for (ScreenOrientation values) and those the device may turn to.
  int orientation = 1;
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = false;
  bool autorotateToLandscapeLeft = false;
  bool autorotateToLandscapeRight = false;
};

// The engine: one per process at a time (tests make a fresh one each). It owns the scenes,
// the book of components, the sequence scheduler, the clocks, input and the platform modules,
// and runs one frame at a time in this order:
//   input -> pending scene loads -> Start -> physics steps (FixedUpdate, step, contacts,
//   physics-step sequences) -> Start -> Update -> frame sequences -> animation -> LateUpdate
//   -> layout -> render -> end-of-frame sequences -> deferred destroys.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = nullptr, uint64_t seed = 0x5eedULL);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame; `realDelta` is the real time since the last frame.
  void Step(double realDelta);

  ObjectRegistry& objects() { return objects_; }
  SceneManager& scenes() { return *scenes_; }
  SequenceScheduler& scheduler() { return scheduler_; }
  const SequenceScheduler& scheduler() const { return scheduler_; }
  TimeState& time() { return time_; }
  Input& input() { return input_; }
  Clock& clock() { return *clock_; }
  Random& random() { return random_; }
  ScreenState& screen() { return screen_; }
  TemplateRegistry& templates() { return templates_; }

  template <typename T>
  T* AddModule(std::unique_ptr<T> module) {
    T* raw = module.get();
    moduleIndex_[std::type_index(typeid(T))] = raw;
    modules_.push_back(std::move(module));
    return raw;
  }
  template <typename T>
  T* GetModule() const {
    auto it = moduleIndex_.find(std::type_index(typeid(T)));
    return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Keep the full frame rate while the window has no focus (a run being played).
  bool runInBackground() const { return runInBackground_; }
  void SetRunInBackground(bool value) { runInBackground_ = value; }
  // The app went to the background (or came back): every active component hears it.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }

 private:
  void RunPhysicsSteps();

  Engine* previous_ = nullptr;
  std::unique_ptr<Clock> clock_;
  double startReal_ = 0.0;
  Random random_;
  TimeState time_;
  Input input_;
  ScreenState screen_;
  ObjectRegistry objects_;
  SequenceScheduler scheduler_;
  TemplateRegistry templates_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::map<std::type_index, EngineModule*> moduleIndex_;
  bool quitRequested_ = false;
  bool paused_ = false;
  int giveBackInFrames_ = 0;  // frames until what a torn-down scene freed is given back
  int targetFrameRate_ = 60;
  bool runInBackground_ = false;
};

}  // namespace wobu

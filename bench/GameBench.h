#pragma once
// The real game in a benchmark's harness: a data folder of its own, the scenes registered, the
// start-up scene loaded; optionally drawing offscreen at the reference size.
#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/InitializeGameSettings.h"

namespace wobu::bench {

class GameBench {
 public:
  GameBench(const std::string& name, bool draw) : h(Options()) {
    dir_ = std::filesystem::temp_directory_path() / ("wobu-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
    if (draw) {
      RenderOptions o;
      o.mode = RenderMode::Offscreen;
      o.width = 750;
      o.height = 1334;
      h.engine().AddModule(std::make_unique<RenderModule>(o));
    }
  }

  ~GameBench() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Registers the game and loads the start-up scene, which opens the title screen.
  void Start() {
    RegisterGameScenes(h.engine());
    InitializeGameSettings::Initialize();
    h.engine().scenes().LoadScene(kStartupScene);
    h.Frames(6);
  }

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  Harness h;

 private:
  std::filesystem::path dir_;
};

}  // namespace wobu::bench

#pragma once
// The whole game in a benchmark: a fresh data folder of its own, drawing offscreen at the
// reference size (or not at all), every scene registered, the title screen loaded.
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

class BenchDataDir {
 public:
  explicit BenchDataDir(const std::string& name) : dir_(std::filesystem::temp_directory_path() / ("wobu-bench-" + name)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
  }
  ~BenchDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  BenchDataDir(const BenchDataDir&) = delete;
  BenchDataDir& operator=(const BenchDataDir&) = delete;

 private:
  std::filesystem::path dir_;
};

// Registers the game in `h`'s engine and loads the start-up scene (the title screen follows).
inline void StartGame(Harness& h, bool draw) {
  if (draw) {
    RenderOptions o;
    o.mode = RenderMode::Offscreen;
    o.width = 750;
    o.height = 1334;
    h.engine().AddModule(std::make_unique<RenderModule>(o));
  }
  RegisterGameScenes(h.engine());
  InitializeGameSettings::Initialize();
  h.engine().scenes().LoadScene(kStartupScene);
}

}  // namespace wobu::bench

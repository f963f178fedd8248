#pragma once
// The whole game in a benchmark: a fresh data folder of its own, drawing offscreen (or not at
// all), every scene registered, the title screen loaded.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/startup/InitializeGameSettings.h"

namespace wobu::bench {

// A fresh data folder for one benchmark, made the game's for its lifetime and removed after.
class BenchDataDir {
 public:
  explicit BenchDataDir(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / ("wobu-bench-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayerPrefs::Close();
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
  }
  ~BenchDataDir() {
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  BenchDataDir(const BenchDataDir&) = delete;
  BenchDataDir& operator=(const BenchDataDir&) = delete;

 private:
  std::filesystem::path dir_;
};

inline RenderModule* AddOffscreen(Harness& h, int width, int height) {
  RenderOptions o;
  o.mode = RenderMode::Offscreen;
  o.width = width;
  o.height = height;
  return h.engine().AddModule(std::make_unique<RenderModule>(o));
}

// Registers the game in `h`'s engine and loads the start-up scene (the title screen follows).
inline void StartGame(Harness& h) {
  RegisterGameScenes(h.engine());
  InitializeGameSettings::Initialize();
  h.engine().scenes().LoadScene(kStartupScene);
}

// The same, drawing offscreen at the reference size first when `draw`.
inline void StartGame(Harness& h, bool draw) {
  if (draw) AddOffscreen(h, 750, 1334);
  StartGame(h);
}

}  // namespace wobu::bench

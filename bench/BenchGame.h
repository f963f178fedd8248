// What the game benchmarks share: a scratch data folder and the game's start on a harness.
#pragma once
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
class ScratchDataDir {
 public:
  explicit ScratchDataDir(const std::string& name) {
    dir_ = std::filesystem::temp_directory_path() / ("wobu-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    PlayerPrefs::Close();
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
  }
  ~ScratchDataDir() {
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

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

// The game as the program starts it: its scenes, the start-up hook and the first scene.
inline void StartGame(Harness& h) {
  RegisterGameScenes(h.engine());
  InitializeGameSettings::Initialize();
  h.engine().scenes().LoadScene(kStartupScene);
}

}  // namespace wobu::bench

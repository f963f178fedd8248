#pragma once
// The game as the program starts it, on a headless harness drawing offscreen.
#include <memory>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/InitializeGameSettings.h"

namespace wobu::test {

// Adds the render module, registers the scenes, runs the start-up hook and loads the first
// scene; `beforeLoad` runs just before that (the built-in player is made there).
template <typename BeforeLoad>
RenderModule* StartGame(Harness& h, const RenderOptions& options, BeforeLoad beforeLoad) {
  GameDataManager::Reset();
  RenderModule* render = h.engine().AddModule(std::make_unique<RenderModule>(options));
  RegisterGameScenes(h.engine());
  InitializeGameSettings::Initialize();
  beforeLoad();
  h.engine().scenes().LoadScene(kStartupScene);
  return render;
}

inline RenderModule* StartGame(Harness& h, const RenderOptions& options) {
  return StartGame(h, options, [] {});
}

}  // namespace wobu::test

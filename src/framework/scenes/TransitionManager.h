#pragma once
#include <utility>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/sequence/Sequence.h"
#include "framework/scenes/GameScenes.h"

namespace wobu {

// The scene switcher, living in the start-up scene (never unloaded). It keeps the list of
// scenes loaded on top of it, in the order their loads completed.
class TransitionManager : public SceneSingleton<TransitionManager> {
 public:
  std::vector<std::pair<SceneType, GameScenes>> loadedSceneList;

  void Start() override;

  // Full scene change: unloads every loaded scene but the manual-unload ones, loads `scene`.
  void LoadScene(GameScenes scene);
  void LoadSceneAdditive(GameScenes scene, SceneType sceneType);
  void UnloadScene(GameScenes scene);
  bool Exists(GameScenes scene) const;
  Sequence ResetScene();

  // The first scene loaded when the start-up scene is created (the real game: Main).
  static GameScenes firstScene;

 private:
  static Sequence FullChange(Ref<TransitionManager> self, GameScenes scene);
  static Sequence DelayedInterstitial(const char* point);
  static Sequence AdditiveLoad(Ref<TransitionManager> self, GameScenes scene, SceneType sceneType);
  static Sequence Unload(Ref<TransitionManager> self, GameScenes scene);
};

}  // namespace wobu

/*
 * Switches scenes on top of the start-up scene and keeps `loadedSceneList` in step with what was
 * asked of the scene manager. The public calls start sequences that finish over later frames, so
 * callers must not expect the scene to be ready on return. Those sequences are static and hold a
 * Ref, which they test after a wait before touching the list, because the manager may be gone by
 * then.
 */
#include "framework/scenes/TransitionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "framework/settings/WobuSettings.h"
#include "services/ads/HuvrenAdManager.h"

namespace wobu {

// Read once, in Start, so another value must be set before then to have an effect.
GameScenes TransitionManager::firstScene = GameScenes::Main;

void TransitionManager::Start() { LoadScene(firstScene); }

void TransitionManager::LoadScene(GameScenes scene) {
  // The game model is set before the load is started, so it is in place for the incoming scene.
  // Scenes not named here keep the model already set.
  switch (scene) {
    case GameScenes::Gravity: WobuSettings::Instance()->gameModel = GameModel::Gravity; break;
    case GameScenes::Mission: WobuSettings::Instance()->gameModel = GameModel::Mission; break;
    case GameScenes::Main: WobuSettings::Instance()->gameModel = GameModel::Default; break;
    default: break;
  }
  StartSequence(FullChange(this, scene));
  const char* point = nullptr;
  if (scene == GameScenes::Gacha) point = "the lottery screen's pop-up";
  if (scene == GameScenes::SkinActivity) point = "the event screen's interstitial";
  if (scene == GameScenes::Mission) point = "the mission reward interstitial";
  if (point) {
    Log::Info(std::string("interstitial point: ") + point);
    StartSequence(DelayedInterstitial(point));
  }
}

Sequence TransitionManager::FullChange(Ref<TransitionManager> self, GameScenes scene) {
  SceneManager& scenes = SceneManager::Instance();
  auto& list = self->loadedSceneList;
  // Walks backwards so that erasing an entry does not shift those still to be visited. With Main,
  // a manual-unload scene and Gravity loaded, it drops index 2, skips 1 and drops 0.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    if (list[static_cast<size_t>(i)].first == SceneType::ManualUnloadOnly) continue;
    scenes.UnloadScene(ToSceneName(list[static_cast<size_t>(i)].second));
    list.erase(list.begin() + i);
  }
  scenes.LoadSceneAsync(ToSceneName(scene), LoadSceneMode::Additive);
  // The entry is added without waiting for the load, so Exists already answers true while the
  // scene is still coming in.
  list.emplace_back(SceneType::Default, scene);
  co_await NextFrame();
  if (!self) co_return;
  // A scene that failed to load stays out of the active slot; nothing else to do.
  if (Scene* loaded = scenes.GetSceneByName(ToSceneName(scene))) scenes.SetActiveScene(loaded);
}

Sequence TransitionManager::DelayedInterstitial(const char* point) {
  // Real time, so the delay is 0.8 seconds even when the game's time scale is 0. The text pointer
  // stays valid over the wait because LoadScene passes string literals.
  co_await WaitRealSeconds(0.8f);
  Log::Info(std::string("interstitial shown: ") + point);
  HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, "");
}

void TransitionManager::LoadSceneAdditive(GameScenes scene, SceneType sceneType) {
  StartSequence(AdditiveLoad(this, scene, sceneType));
}

Sequence TransitionManager::AdditiveLoad(Ref<TransitionManager> self, GameScenes scene, SceneType sceneType) {
  AsyncOperation op = SceneManager::Instance().LoadSceneAsync(ToSceneName(scene), LoadSceneMode::Additive);
  co_await WaitOperation(op);
  // Unlike a full change, the entry is added only after the load has succeeded; a failed one
  // leaves the list as it was.
  if (self && !op.failed()) self->loadedSceneList.emplace_back(sceneType, scene);
}

void TransitionManager::UnloadScene(GameScenes scene) { StartSequence(Unload(this, scene)); }

Sequence TransitionManager::Unload(Ref<TransitionManager> self, GameScenes scene) {
  AsyncOperation op = SceneManager::Instance().UnloadSceneAsync(ToSceneName(scene));
  co_await WaitOperation(op);
  if (!self) co_return;
  auto& list = self->loadedSceneList;
  // Removes the first match only: a scene loaded twice keeps its second entry. A scene that is not
  // listed changes nothing.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.second == scene; });
  if (it != list.end()) list.erase(it);
}

bool TransitionManager::Exists(GameScenes scene) const {
  return std::any_of(loadedSceneList.begin(), loadedSceneList.end(), [&](const auto& p) { return p.second == scene; });
}

Sequence TransitionManager::ResetScene() {
  std::vector<SequenceHandle> started;
  Ref<TransitionManager> self = this;
  for (int i = static_cast<int>(loadedSceneList.size()) - 1; i >= 0; --i) {
    // Copied, because the entry itself is erased a few lines below.
    const auto pair = loadedSceneList[static_cast<size_t>(i)];
    if (pair.first == SceneType::ManualUnloadOnly) continue;
    started.push_back(StartSequence(Unload(self, pair.second)));
    loadedSceneList.erase(loadedSceneList.begin() + i);
  }
  // The unloads were all started above and run side by side; waiting for them in turn ends when
  // the slowest is done. From here on only locals are used, not the manager's members.
  for (auto& handle : started) {
    SequenceHandle h = handle;
    WaitUntil unloaded([h] { return !h.IsRunning(); });
    co_await unloaded;
  }
}

}  // namespace wobu

/*
 * Brings the game up inside one object and gives tests the gestures they need. Construction clears
 * the state shared by the whole process, registers the scenes and, by default, loads the start-up
 * scene and runs three frames. After that a test moves the game on through `h`, while TapOn and
 * PressBack run frames of their own. Destruction clears the shared state again, so fixtures made
 * one after the other do not inherit dialogs, ads or settings.
 */
#pragma once
// The game's start-up as the program runs it (framework scenes, the persistent object, the
// start-up scene), headless, in its own data folder, with stub screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "data/KemriStorageManager.h"
#include "data/LocalCacheManager.h"
#include "engine/harness/Harness.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkScenes.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/GamePause.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "framework/widgets/UiWords.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/device/UrlOpener.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/leaderboard/SocialPlatform.h"
#include "services/popup/PopViewQueue.h"
#include "services/remote/RemoteSettings.h"
#include "support/ScopedDataDir.h"

namespace wobu::test {

class FrameworkGame {
 public:
  explicit FrameworkGame(bool startUp = true) {
    ResetShared();
    // Keeps each launch request in `launched` and answers success, in place of starting a program.
    UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
    SceneManager& scenes = h.engine().scenes();
    RegisterFrameworkScenes(scenes, h.engine().templates());
    // A stub screen is one object named after its scene, "inMain" for "Main", so a test can look
    // it up to learn whether that screen is present.
    for (const char* name : {"Main", "Gravity", "Mission", "Gacha", "ContinueDialog", "SettingsDialog"})
      scenes.Register(name, [name](Scene&) { GameObject::Create(std::string("in") + name); });
    if (!startUp) return;
    InitializeGameSettings::Initialize();
    scenes.LoadScene("TransitionManager");
    h.Frames(3);
  }

  // The device language from now on, the words reloaded as the settings dialog does.
  void SetLanguage(SystemLanguage language) {
    DeviceLanguage::SetOverride(language);
    if (LanguageManager* words = LanguageManager::Loaded()) words->UpdateLang();
  }

  ~FrameworkGame() {
    BackButtonManager::SetGenericAction(nullptr);
    GameDataManager::SetSaveFailedHandler(nullptr);
    // The launcher captured `this`, so it has to go before the object does.
    UrlOpener::SetLauncher(nullptr);
    ResetShared();
    // Comes after ResetShared, which sets English again; in the other order that override would
    // outlive the fixture.
    DeviceLanguage::SetOverride(std::nullopt);
  }

  static void ResetShared() {
    DialogManager::ResetAll();
    OverwrapDialogManager::ResetAll();
    PopViewQueue::Clear();
    HuvrenAdManager::Instance().Reset();
    HuvrenAdManager::Instance().SetMode(AdMode::Ready);
    HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Capped);
    GamePause::Reset();
    MarReceive::GetInstance().SetChannelName("1000");
    RemoteSettings::Instance().Clear();
    LocalCacheManager::Clear();
    GameDataManager::Reset();
    GameCenterManager::ResetForTests();
    SocialPlatform::ResetForTests();
    KemriStorageManager::Reset();
    LocalizationManager::Reset();
    // A fixed language keeps the locale of the machine running the tests out of the results.
    DeviceLanguage::SetOverride(SystemLanguage::English);
  }

  TransitionManager* tm() { return TransitionManager::Instance(); }
  BackButtonManager* back() { return BackButtonManager::Instance(); }

  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    // The order of the list is kept, because tests compare the whole result with it.
    for (auto& [type, scene] : tm()->loadedSceneList) out.push_back(ToSceneName(scene));
    return out;
  }
  bool Open(const char* scene) { return SceneManager::Instance().GetSceneByName(scene) != nullptr; }

  // The screen point at the middle of a UI object (the first found by that name under `root`).
  Vector2 CenterOf(GameObject* root, const std::string& path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    if (!t) return {};
    // Layout may lag behind changes made since the last frame, and the rectangle below is read
    // from it.
    Canvas::ForceUpdateCanvases();
    auto* rt = static_cast<RectTransform*>(t);
    const Rect r = rt->worldRect();
    Canvas* canvas = rt->gameObject()->GetComponentInParent<Canvas>();
    // A left edge of 100 and a width of 50 give 125.
    const Vector3 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
    return canvas ? canvas->WorldToScreen(middle) : Vector2{middle.x, middle.y};
  }
  void TapOn(GameObject* root, const std::string& path) {
    h.Tap(CenterOf(root, path));
    h.Frames(2);
  }
  void PressBack(int frames = 1) {
    h.PressKey(KeyCode::Escape);
    h.Frames(frames);
  }

  // Declared before the harness, so it is built first and destroyed last, and the harness has its
  // folder for its whole life.
  ScopedDataDir dir;
  Harness h;
  std::vector<std::vector<std::string>> launched;
};

}  // namespace wobu::test

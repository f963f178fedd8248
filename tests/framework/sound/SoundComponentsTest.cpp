#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/base/Log.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkScenes.h"
#include "framework/sound/PlaySE.h"
#include "framework/sound/PlaySEPlayableAsset.h"
#include "framework/sound/VibrationSetting.h"
#include "services/device/NativeUtils.h"

namespace wobu::testing {
namespace {

using SoundComponentsTest = SoundTest;

std::vector<std::string> Names(const std::vector<PlayingAudio>& list) {
  std::vector<std::string> out;
  for (const PlayingAudio& e : list) out.push_back(e.name);
  return out;
}

TEST_F(SoundComponentsTest, PlaySEPlaysEachEffectAfterItsDelayEveryTimeItsObjectBecomesActive) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  GameObject* go = GameObject::Create("Popup");
  go->SetActive(false);
  auto* play = go->AddComponent<PlaySE>();
  play->seInfoArray = {{0.0f, "bell", 0}, {0.5f, "tick", 1}};
  go->SetActive(true);
  EXPECT_TRUE(sm().seSourceList.empty());
  h().Frame();
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
  h().Frames(20);
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
  h().Frames(15);
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"bell", "tick"}));

  // Activated again: both again, and the tick's limit of one restarts it instead.
  go->SetActive(false);
  go->SetActive(true);
  h().Frames(33);
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"bell", "tick", "bell"}));
  EXPECT_LT(sm().seSourceList[1].audioSource->time(), 0.1f);

  // Deactivated or destroyed before its delay, an effect never plays.
  sm().StopSE();
  go->SetActive(false);
  go->SetActive(true);
  go->SetActive(false);
  h().Frames(40);
  EXPECT_TRUE(sm().seSourceList.empty());
  go->SetActive(true);
  h().Frame();
  Destroy(go);
  h().Frames(40);
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
}

TEST_F(SoundComponentsTest, TimelineClipPlaysItsEffectWhenItStarts) {
  Sound("SE", "gacha", 2.0);
  auto* clip = GameObject::Create("Stage")->AddComponent<PlaySEPlayableAsset>();
  clip->playSEFilename = "gacha";
  EXPECT_EQ(clip->CreatePlayable().playSEFilename, "gacha");
  EXPECT_TRUE(sm().seSourceList.empty());
  clip->OnClipStart();
  clip->OnClipStart();
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"gacha", "gacha"})) << "no count limit";
}

TEST_F(SoundComponentsTest, ComponentsWithoutASoundManagerOnlyLog) {
  Destroy(holder_);
  h().Frame();
  LogCapture log;
  auto* clip = GameObject::Create("Stage")->AddComponent<PlaySEPlayableAsset>();
  clip->playSEFilename = "gacha";
  clip->OnClipStart();
  EXPECT_EQ(log.Count(LogLevel::Error, "SoundManager is nothing."), 1);
}

TEST_F(SoundComponentsTest, VibrationFollowsTheSettingsSwitch) {
  struct Case {
    const char* stored;  // nothing, or the JSON of the stored value
    bool on;
  };
  const Case cases[] = {{nullptr, true}, {"true", true}, {"false", false}, {R"(\"off\")", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no setting");
    KemriStorageManager::Reset();
    if (c.stored) {
      data_.Write("Settings_Data.kemri",
                  std::string(R"({"target":[{"tag":"Vibration","data":"{\"target\":[)") + c.stored + R"(]}"}]})");
    }
    EXPECT_EQ(VibrationSetting::IsOn(), c.on);
    const int before = NativeUtils::last().count;
    VibrationSetting::Play(VibrationType::OnceStrong);
    EXPECT_EQ(NativeUtils::last().count, before + (c.on ? 1 : 0));
    if (c.on) {
      EXPECT_EQ(NativeUtils::last().effect, NativeUtils::vEffectHClick);
    }
  }
}

TEST_F(SoundComponentsTest, ThePersistentObjectCarriesTheSoundManagerAcrossSceneChanges) {
  StopEngine();
  harness_ = std::make_unique<Harness>();
  harness_->engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Null, ""}));
  SceneManager& scenes = h().engine().scenes();
  RegisterFrameworkScenes(scenes, h().engine().templates());
  scenes.Register("Main", [](Scene&) {});
  scenes.LoadScene("Main");
  GameObject* persistent = TemplateRegistry::Current().Find("DontDestroyObject").Instantiate();
  ASSERT_NE(persistent, nullptr);
  DontDestroyOnLoad(persistent);
  SoundManager* manager = persistent->GetComponent<SoundManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(SoundManager::Instance(), manager);
  scenes.LoadScene("Main");
  h().Frames(2);
  EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace
}  // namespace wobu::testing

/*
 * Checks the components that turn control and timeline events into sound and vibration. A typical
 * test builds a control, gives its receiver an effect name, works the control as a player would,
 * and reads the outcome from the sound manager's tracked lists and the last recorded vibration. A
 * clip that should be heard has to be created with Sound first. Time moves just when frames are
 * run, a sixtieth of a second each, so many assertions rely on short clips still being tracked
 * because few or no frames have passed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/base/Log.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkScenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/ButtonEventReceiver.h"
#include "framework/sound/PlaySE.h"
#include "framework/sound/SliderEventReceiver.h"
#include "framework/sound/ToggleEventReceiver.h"
#include "framework/sound/PlaySEPlayableAsset.h"
#include "data/Const.h"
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

// Controls are laid out by a RectTransform, which has to be given at creation in place of the
// plain transform; the object has no parent.
GameObject* Control(const std::string& name) {
  return GameObject::CreateWith(std::make_unique<RectTransform>(), name, nullptr);
}

void StoreVibration(bool on) {
  KemriStorageManager::Save<bool>(KemriStorageFilename::Settings_Data, Const::VibrationTag, on);
}

// A running total that is not reset here, so tests compare it with a value taken beforehand.
int Vibrations() { return NativeUtils::last().count; }

TEST_F(SoundComponentsTest, ButtonClickPlaysRandomEffectRandomVoiceFixedEffectThenVibrates) {
  for (const char* se : {"pop_a", "pop_b", "button"}) Sound("SE", se, 0.05);
  for (const char* voice : {"yay", "wow"}) Sound("VOICE", voice, 0.05);
  GameObject* go = Control("Start");
  auto* button = go->AddComponent<Button>();
  auto* receiver = go->AddComponent<ButtonEventReceiver>();
  receiver->randomPlaySEFilenames = {"pop_a", "pop_b"};
  receiver->randomPlayVoiceFilenames = {"yay", "wow"};
  receiver->onClickPlaySEFilename = "button";
  receiver->vibrationType = VibrationType::Once;

  int vibrations = Vibrations();
  button->Press();
  // Two effects from one press: the random one is started first and the fixed one second, an order
  // the loop below depends on.
  ASSERT_EQ(sm().seSourceList.size(), 2u);
  EXPECT_TRUE(sm().seSourceList[0].name == "pop_a" || sm().seSourceList[0].name == "pop_b");
  EXPECT_EQ(sm().seSourceList[1].name, "button");
  ASSERT_EQ(sm().voiceSourceList.size(), 1u);
  EXPECT_EQ(sm().seSourceList[1].audioSource->volume(), 1.0f);
  EXPECT_EQ(Vibrations(), vibrations + 1);
  EXPECT_EQ(NativeUtils::last().effect, NativeUtils::vEffectClick);

  // Every name of a list turns up, and the fixed effect has no count limit.
  std::set<std::string> effects, voices;
  for (int i = 0; i < 30; ++i) {
    button->Press();
    // The fixed effect is appended last, so the random pick of this press is the entry before it.
    effects.insert(sm().seSourceList[sm().seSourceList.size() - 2].name);
    voices.insert(sm().voiceSourceList.back().name);
  }
  EXPECT_EQ(effects, (std::set<std::string>{"pop_a", "pop_b"}));
  EXPECT_EQ(voices, (std::set<std::string>{"yay", "wow"}));
  // No frame has run, so nothing was swept: 31 presses of two effects each make 62 entries.
  EXPECT_EQ(sm().seSourceList.size(), 62u);

  // Stored after the receiver was set up, so this also shows that the switch is read at the press
  // and not kept from the start.
  StoreVibration(false);
  vibrations = Vibrations();
  button->Press();
  EXPECT_EQ(Vibrations(), vibrations) << "the player switched vibration off";
}

// The receiver is added before there is a button to listen to, so it must find the button later;
// the frame before the first press gives it that chance.
TEST_F(SoundComponentsTest, ReceiversBindToControlsAddedAfterThemAndLetGoWhenDestroyed) {
  Sound("SE", "button", 0.05);
  GameObject* go = Control("Later");
  auto* receiver = go->AddComponent<ButtonEventReceiver>();
  receiver->onClickPlaySEFilename = "button";
  auto* button = go->AddComponent<Button>();
  h().Frame();
  button->Press();
  EXPECT_EQ(sm().seSourceList.size(), 1u);

  const int vibrations = Vibrations();
  Destroy(receiver);
  // Destruction takes effect with the frame, and the listener has to be gone before the button is
  // pressed again.
  h().Frame();
  EXPECT_EQ(button->onClick.listenerCount(), 0);
  button->Press();
  // The one entry is still the first press's: a single frame has passed, and the 0.05 s clip lasts
  // three.
  EXPECT_EQ(sm().seSourceList.size(), 1u);
  EXPECT_EQ(Vibrations(), vibrations);
}

TEST_F(SoundComponentsTest, ToggleSoundsAndVibratesOnlyWhenTurnedOn) {
  Sound("SE", "switch", 0.05);
  GameObject* go = Control("Vibration");
  auto* toggle = go->AddComponent<Toggle>();
  auto* receiver = go->AddComponent<ToggleEventReceiver>();
  receiver->onClickPlaySEFilename = "switch";
  receiver->vibrationType = VibrationType::DoubleWeak;
  struct Step {
    bool set;
    size_t effects;
    int vibrations;
  };
  // Counts are running totals: turning on gives 1, on again changes nothing, off is silent, and
  // the next turn on makes 2.
  const Step steps[] = {{true, 1, 1}, {true, 1, 1}, {false, 1, 1}, {true, 2, 2}};
  const int before = Vibrations();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set ? "on" : "off");
    toggle->SetIsOn(s.set);
    EXPECT_EQ(sm().seSourceList.size(), s.effects);
    EXPECT_EQ(Vibrations() - before, s.vibrations);
  }
  EXPECT_EQ(NativeUtils::last().milliseconds, 100);
}

// The sound hangs on the change event, so setting an equal value or using SetValueWithoutNotify
// stays silent; of the four calls two are heard.
TEST_F(SoundComponentsTest, SliderSoundsOnEveryChangeOfItsValue) {
  Sound("SE", "slide", 0.05);
  GameObject* go = Control("Volume");
  auto* slider = go->AddComponent<Slider>();
  go->AddComponent<SliderEventReceiver>()->onClickPlaySEFilename = "slide";
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);  // no change, no sound
  slider->SetValue(0.25f);
  slider->SetValueWithoutNotify(0.75f);
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"slide", "slide"}));
}

TEST_F(SoundComponentsTest, PlaySEPlaysEachEffectAfterItsDelayEveryTimeItsObjectBecomesActive) {
  Sound("SE", "bell", 2.0);
  Sound("SE", "tick", 2.0);
  GameObject* go = GameObject::Create("Popup");
  // Inactive while it is set up, so that the list of effects is complete before the first
  // activation starts the delays.
  go->SetActive(false);
  auto* play = go->AddComponent<PlaySE>();
  // Delay in seconds, effect name, count limit; a limit of 0 lets copies layer, a limit of 1
  // restarts the one playing.
  play->seInfoArray = {{0.0f, "bell", 0}, {0.5f, "tick", 1}};
  go->SetActive(true);
  EXPECT_TRUE(sm().seSourceList.empty());
  h().Frame();
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
  // 21 frames in all are 0.35 s, short of the tick's 0.5 s; the next 15 bring it to 0.6 s.
  h().Frames(20);
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
  h().Frames(15);
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"bell", "tick"}));

  // Activated again: both again, and the tick's limit of one restarts it instead.
  go->SetActive(false);
  go->SetActive(true);
  h().Frames(33);
  // The first bell, 2 s long, is only about 1.15 s in, so the second is layered on it, while the
  // tick keeps its place at index 1.
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"bell", "tick", "bell"}));
  EXPECT_LT(sm().seSourceList[1].audioSource->time(), 0.1f);

  // Deactivated or destroyed before its delay, an effect never plays.
  sm().StopSE();
  go->SetActive(false);
  go->SetActive(true);
  // Switched off again before a frame ran, so even the bell with no delay is dropped.
  go->SetActive(false);
  h().Frames(40);
  EXPECT_TRUE(sm().seSourceList.empty());
  go->SetActive(true);
  h().Frame();
  Destroy(go);
  h().Frames(40);
  // The bell had started before the object went and plays on, since its player belongs to the
  // sound manager; the tick was still waiting and is lost.
  EXPECT_EQ(Names(sm().seSourceList), std::vector<std::string>{"bell"});
}

TEST_F(SoundComponentsTest, TimelineClipPlaysItsEffectWhenItStarts) {
  Sound("SE", "gacha", 2.0);
  auto* clip = GameObject::Create("Stage")->AddComponent<PlaySEPlayableAsset>();
  clip->playSEFilename = "gacha";
  // Creating the playable just hands over the name; the sound waits for OnClipStart.
  EXPECT_EQ(clip->CreatePlayable().playSEFilename, "gacha");
  EXPECT_TRUE(sm().seSourceList.empty());
  clip->OnClipStart();
  clip->OnClipStart();
  EXPECT_EQ(Names(sm().seSourceList), (std::vector<std::string>{"gacha", "gacha"})) << "no count limit";
}

TEST_F(SoundComponentsTest, ComponentsWithoutASoundManagerOnlyLog) {
  // Takes the sound manager away with its object; the log is captured after that, so it counts
  // messages from the clip alone.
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
  // The case without a setting must come first, because the file written by a later case stays in
  // place. The last value is text instead of a boolean and falls back to on.
  const Case cases[] = {{nullptr, true}, {"true", true}, {"false", false}, {R"(\"off\")", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no setting");
    // Drops what the storage holds in memory, so that the next read comes from the file just
    // written.
    KemriStorageManager::Reset();
    if (c.stored) {
      // The stored data is JSON text inside a JSON string, which is why its inner quotes are
      // escaped.
      data_.Write("Settings_Data.kemri",
                  std::string(R"({"target":[{"tag":"Vibration","data":"{\"target\":[)") + c.stored + R"(]}"}]})");
    }
    EXPECT_EQ(VibrationSetting::IsOn(), c.on);
    const int before = NativeUtils::last().count;
    VibrationSetting::Play(VibrationType::OnceStrong);
    EXPECT_EQ(NativeUtils::last().count, before + (c.on ? 1 : 0));
    if (c.on) {
      // Checked just when a vibration is due; otherwise the last record is still that of the case
      // before.
      EXPECT_EQ(NativeUtils::last().effect, NativeUtils::vEffectHClick);
    }
  }
}

TEST_F(SoundComponentsTest, ThePersistentObjectCarriesTheSoundManagerAcrossSceneChanges) {
  // The fixture's own manager has to go first, since a second manager destroys itself in favour of
  // the one already serving.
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
  // Loading the scene again would take ordinary objects with it; the manager must be the same
  // instance afterwards, not a new one.
  scenes.LoadScene("Main");
  h().Frames(2);
  EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace
}  // namespace wobu::testing

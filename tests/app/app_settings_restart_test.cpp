// The settings dialog's choices outlive the process: picking English (and a volume and the
// vibration switch) through taps, quitting, and starting again in the same data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"
#include "AppRunSupport.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

std::unique_ptr<App> Launch(const std::string& dataDir, std::vector<AppOptions::Tap> taps, int64_t frames) {
  AppOptions o = test::HeadlessOptions(dataDir, std::move(taps), frames, 5);
  // The device speaks Japanese; only the stored choice can make the game English.
  o.language = SystemLanguage::Japanese;
  return test::RunApp(o);
}

std::string StartWords() {
  for (Button* b : GameObject::FindObjectsOfType<Button>())
    if (b->gameObject()->name() == "StartButton")
      if (Text* t = b->gameObject()->GetComponentInChildren<Text>()) return t->text();
  return "";
}

TEST(AppSettingsRestartTest, EnglishTheVolumeAndTheVibrationSurviveAQuit) {
  test::TempDir dir(false);
  const std::string data = dir.File("data");
  float volume = 1.0f;
  {
    // The settings button; the volume at a fifth of its track; the vibration switch; the
    // language row's button; English on the language page (750 x 1334, the dialog's panel
    // centred: rows every 96 units from 459).
    auto app = Launch(data,
                      {{60, 72, 70}, {110, 454, 459}, {120, 581, 555}, {130, 521, 651}, {150, 375, 555}}, 220);
    EXPECT_EQ(LanguageManager::Instance()->languageDataType(), LanguageDataType::English);
    // The main screen came back in English at once.
    EXPECT_EQ(StartWords(), "Start");
    volume = SoundManager::Instance()->GetVolume(SoundType::SE);
    EXPECT_LT(volume, 0.5f);
  }
  const std::string settings = data + "/Settings_Data.kemri";
  ASSERT_TRUE(std::filesystem::exists(settings));
  {
    auto app = Launch(data, {}, 40);
    EXPECT_EQ(KemriStorageManager::LoadOrDefault<int32_t>(KemriStorageFilename::Settings_Data,
                                                          Const::LanguageDataTypeTag, -1),
              static_cast<int32_t>(LanguageDataType::English));
    EXPECT_EQ(LanguageManager::Instance()->languageDataType(), LanguageDataType::English);
    EXPECT_EQ(StartWords(), "Start");
    EXPECT_FLOAT_EQ(SoundManager::Instance()->GetVolume(SoundType::SE), volume);
    EXPECT_FALSE(VibrationSetting::IsOn());
  }
}

}  // namespace
}  // namespace wobu

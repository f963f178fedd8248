// The settings dialog on the real main screen: what it stores and when, its language page, the
// back key, a pause while it is open, and a language change that redraws the screen.
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "engine/input/KeyCode.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdOverlay.h"
#include "framework/ads/AdBannerView.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/settings/SettingsDialogManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"

namespace wobu::run_test {
namespace {

// Drives the settings dialog through live game objects and checks what reaches storage, the screen
// and the back-key stack. Every test builds its own RunFixture, opens the dialog through
// OpenSettings and then works its widgets or handlers, running frames where a scene or page needs
// time to change. Stored numbers are read with a default of -1, which stands for "nothing stored".
// The language override and the URL launcher are static and outlive a fixture, so the tests that
// set them put them back at the end.
constexpr KemriStorageFilename kSettings = KemriStorageFilename::Settings_Data;

// Runs 30 frames so that the dialog's scene is up before the search. The result is null when no
// dialog is found, so callers assert on it first, and they stop using the pointer once the dialog
// closes.
SettingsDialogManager* OpenSettings(RunFixture& f) {
  f.gm->OpenSettingsDialog();
  f.h.Frames(30);
  return GameObject::FindObjectOfType<SettingsDialogManager>();
}

bool SettingsOpen() { return SceneManager::Instance().GetSceneByName(SettingsDialogManager::SceneName) != nullptr; }

// The default of -1 lies outside the volumes used here, so a volume never stored can be told from
// a stored mute of 0.
float StoredVolume() { return KemriStorageManager::LoadOrDefault<float>(kSettings, SoundManager::VolumeSETag, -1.0f); }

// The first button of that name with a text under it decides; without one the result is an empty
// string.
std::string WordsOf(const std::string& buttonName) {
  for (Button* b : GameObject::FindObjectsOfType<Button>(true))
    if (b->gameObject()->name() == buttonName)
      if (Text* t = b->gameObject()->GetComponentInChildren<Text>(true)) return t->text();
  return "";
}

TEST(SettingsDialog, ClosingStoresTheVolumeAndTheVibrationAndBringsTheTitleBack) {
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  // The title's groups make room for the dialog.
  EXPECT_FALSE(f.gm->uiObjectArray.front()->activeSelf());
  EXPECT_FALSE(f.gm->TopObj->activeSelf());
  dialog->sliderSE->SetValue(0.3f);
  dialog->vibrationToggle->SetIsOn(false);
  // Changed in memory at once, stored only when the dialog closes.
  EXPECT_FLOAT_EQ(SoundManager::Instance()->GetVolume(SoundType::SE), 0.3f);
  // Still the default: moving the slider has written nothing yet.
  EXPECT_FLOAT_EQ(StoredVolume(), -1.0f);
  dialog->OnHide();
  // Closing takes time, so the scene and the title's groups are checked only after 40 frames.
  f.h.Frames(40);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FLOAT_EQ(StoredVolume(), 0.3f);
  EXPECT_FALSE(VibrationSetting::IsOn());
  EXPECT_TRUE(std::filesystem::exists(f.data.File("Settings_Data.kemri")));
  EXPECT_TRUE(f.gm->uiObjectArray.front()->activeSelf());
  EXPECT_TRUE(f.gm->TopObj->activeSelf());
  EXPECT_FALSE(DialogManager::isShowing());
}

// Whether effects are enabled follows from the volume alone: 0 turns them off, 0.5 on again.
TEST(SettingsDialog, AVolumeOfZeroMutesNewEffectsAtOnce) {
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  dialog->sliderSE->SetValue(0.0f);
  EXPECT_FALSE(SoundManager::Instance()->IsEnabled(SoundType::SE));
  dialog->sliderSE->SetValue(0.5f);
  EXPECT_TRUE(SoundManager::Instance()->IsEnabled(SoundType::SE));
  dialog->sliderSE->SetValue(0.0f);
  dialog->OnHide();
  f.h.Frames(40);
  // Zero is stored as a real value, so it must not read back as the -1 default.
  EXPECT_FLOAT_EQ(StoredVolume(), 0.0f);
}

// A pause does not go the way of OnHide: the dialog disappears without saving, so the 0.4 and the
// vibration switched off are both dropped.
TEST(SettingsDialog, APauseClosesItAtOnceAndKeepsWhatWasStored) {
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  dialog->sliderSE->SetValue(0.4f);
  dialog->vibrationToggle->SetIsOn(false);
  f.h.engine().SetApplicationPaused(true);
  f.h.Frames(3);
  f.h.engine().SetApplicationPaused(false);
  f.h.Frames(3);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_FLOAT_EQ(StoredVolume(), -1.0f);
  EXPECT_TRUE(VibrationSetting::IsOn());
  // The dialog's back action must go with it, or the next back press would reach a dialog that is
  // no longer there.
  EXPECT_TRUE(BackButtonManager::Instance()->backActionStack.empty());
  EXPECT_TRUE(f.gm->uiObjectArray.front()->activeSelf());
}

TEST(SettingsDialog, TheBackKeyLeavesTheLanguagePageFirstThenTheDialog) {
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  dialog->OnOpenLanguage();
  EXPECT_TRUE(dialog->languagePanel->activeSelf());
  EXPECT_FALSE(dialog->settingsPanel->activeSelf());
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(3);
  EXPECT_FALSE(dialog->languagePanel->activeSelf());
  EXPECT_TRUE(dialog->settingsPanel->activeSelf());
  EXPECT_TRUE(SettingsOpen());
  // The first press only swapped the pages, so the dialog's own back action must still be in place
  // for this one.
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(40);
  EXPECT_FALSE(SettingsOpen());
  // No exit confirmation behind it.
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("ApplicationExitConfirmDialog"), nullptr);
}

TEST(SettingsDialog, TheCurrentLanguageOnlyReturnsToTheSettingsPage) {
  // Set before the fixture, so that the screen is already built in English.
  DeviceLanguage::SetOverride(SystemLanguage::English);
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  // Guards the fixed indexes below; index 1 is the entry for English.
  ASSERT_EQ(dialog->selectedLanguageIconArray.size(), 4u);
  EXPECT_TRUE(dialog->selectedLanguageIconArray[1]->activeSelf());
  EXPECT_FALSE(dialog->selectedLanguageIconArray[0]->activeSelf());
  dialog->OnOpenLanguage();
  dialog->languageButtonArray[1]->Press();
  f.h.Frames(2);
  EXPECT_TRUE(dialog->settingsPanel->activeSelf());
  EXPECT_TRUE(SettingsOpen());
  // Choosing the language already in use writes nothing, so the game keeps following the device's
  // language.
  EXPECT_FALSE(KemriStorageManager::Exists(kSettings, Const::LanguageDataTypeTag));
  DeviceLanguage::SetOverride(std::nullopt);
}

TEST(SettingsDialog, AnotherLanguageRedrawsEveryTextOfTheScreenAtOnce) {
  DeviceLanguage::SetOverride(SystemLanguage::English);
  RunFixture f;
  EXPECT_EQ(WordsOf("StartButton"), "Start");
  AdBannerView* banner = AdOverlay::Instance()->banner();
  ASSERT_NE(banner, nullptr);
  // Kept as a copy, because the banner it comes from may not survive the redraw.
  const std::string bannerBefore = banner->gameObject()->GetComponentsInChildren<Text>(true).back()->text();
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  dialog->OnOpenLanguage();
  // The buttons stand in the order of LanguageDataType, so the enum value serves as the index.
  dialog->languageButtonArray[static_cast<size_t>(LanguageDataType::Japan)]->Press();
  f.h.Frames(6);
  EXPECT_FALSE(SettingsOpen());
  EXPECT_EQ(KemriStorageManager::LoadOrDefault<int32_t>(kSettings, Const::LanguageDataTypeTag, -1),
            static_cast<int32_t>(LanguageDataType::Japan));
  // A new screen in the new words: the start button, the title's lettering, the banner.
  f.gm = GameManager::Instance();
  EXPECT_EQ(WordsOf("StartButton"), "\xE3\x82\xB9\xE3\x82\xBF\xE3\x83\xBC\xE3\x83\x88");
  EXPECT_TRUE(f.gm->titleImageArray[0]->activeSelf());
  // Fetched again after the redraw instead of reusing the earlier pointer.
  banner = AdOverlay::Instance()->banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(banner->gameObject()->GetComponentsInChildren<Text>(true).back()->text(), bannerBefore);
  EXPECT_TRUE(BackButtonManager::Instance()->backActionStack.empty());
  EXPECT_FALSE(DialogManager::isShowing());
  DeviceLanguage::SetOverride(std::nullopt);
}

TEST(SettingsDialog, TheLinksOpenTheMailAndTheTwoPages) {
  std::vector<std::string> opened;
  // Records the last argument, which is the address, and reports success, so nothing is really
  // opened.
  UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  RunFixture f;
  SettingsDialogManager* dialog = OpenSettings(f);
  ASSERT_NE(dialog, nullptr);
  dialog->OnOpenMailer();
  dialog->OnOpenTwitter();
  dialog->OnOpenLine();
  ASSERT_EQ(opened.size(), 3u);
  // rfind from position 0 can match only at the start, which makes this a prefix check; the text
  // after "subject=" is left open.
  EXPECT_EQ(opened[0].rfind("mailto:" + Const::MailAddress + "?subject=", 0), 0u) << opened[0];
  EXPECT_EQ(opened[1], Const::TwitterURL);
  EXPECT_EQ(opened[2], Const::LineURL);
  // The privacy policy and the store's review page are link buttons of their own.
  for (const char* name : {"PrivacyButton", "RateButton"}) {
    GameObject* button = nullptr;
    for (Button* b : GameObject::FindObjectsOfType<Button>())
      if (b->gameObject()->name() == name) button = b->gameObject();
    ASSERT_NE(button, nullptr) << name;
    // Pressing the button itself also covers its wiring, which the direct handler calls above pass
    // by.
    button->GetComponent<Button>()->Press();
  }
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened[3], Links::PrivacyUrl());
  EXPECT_EQ(opened[4], Links::ReviewUrl());
  // The launcher holds a reference to the local list, so it must be removed before that list goes
  // out of scope.
  UrlOpener::SetLauncher(nullptr);
}

}  // namespace
}  // namespace wobu::run_test

/*
 * Runs the settings dialog from the request to its closing. ShowDialog parks the callback in the
 * local cache and loads the scene, and Start fills the controls from the current settings. A
 * normal close goes through the back button entry to Hide, then OnHided stores the settings and, a
 * frame later, Finish ends the dialog and calls back. A language change and an application pause
 * take shorter ways out. finished_ marks that an exit was taken, and languageOpen_ that the
 * language page has put its own back entry on top.
 */
#include "framework/settings/SettingsDialogManager.h"

#include <cmath>

#include "core/BehaviourExtensions.h"
#include "data/Const.h"
#include "data/KemriStorageManager.h"
#include "data/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/SupportMail.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/settings/SettingsDialogScene.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationSetting.h"
#include "services/device/NativeUtils.h"
#include "services/device/UrlOpener.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {

void SettingsDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildSettingsDialog); }

void SettingsDialogManager::ShowDialog(Action callback) {
  Action stored = callback ? std::move(callback) : ActionExtensions::EmptyAction();
  DialogManager::ShowDialog([stored] {
    // Stored when the request runs, not when it is made: requests share one tag, so one still
    // waiting must not replace the callback of the dialog on screen.
    LocalCacheManager::Save<Action>(CallbackTag, stored);
    if (TransitionManager::ExistsInstance()) {
      TransitionManager::Instance()->LoadSceneAdditive(GameScenes::SettingsDialog, SceneType::Default);
    } else {
      SceneManager::Instance().LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    }
  });
}

void SettingsDialogManager::Start() {
  DialogManagerParent::Start();
  Ref<SettingsDialogManager> self = this;
  if (Slider* slider = sliderSE.Get()) {
    slider->onValueChanged.RemoveAllListeners();
    const float volume = SoundManager::ExistsInstance() ? SoundManager::Instance()->GetVolume(SoundType::SE) : 1.0f;
    // The volume is scaled to the slider's range, which OnSliderChanged divides out again: 0.5 on
    // a slider up to 10 sits at 5. Setting it without notifying keeps this from counting as a
    // change by the player.
    slider->SetValueWithoutNotify(volume * slider->maxValue());
    slider->onValueChanged.AddListener([self](float v) {
      if (self) self->OnSliderChanged(v);
    });
  }
  if (Toggle* toggle = vibrationToggle.Get()) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(VibrationSetting::IsOn());
    toggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnVibrationToggle(on);
    });
  }
  const LanguageDataType current = LanguageManager::GetDeviceLanguageDataType();
  for (size_t i = 0; i < languageButtonArray.size(); ++i) {
    // The index is the language, so the buttons must be in the order of the enum.
    const auto type = static_cast<LanguageDataType>(i);
    if (Button* button = languageButtonArray[i].Get()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([self, type] {
        if (self) self->OnChooseLanguage(type);
      });
    }
    if (i < selectedLanguageIconArray.size() && selectedLanguageIconArray[i])
      selectedLanguageIconArray[i]->SetActive(type == current);
  }
  for (auto& go : japaneseOnlyObjectArray)
    if (go) go->SetActive(false);
  if (BackButtonManager::ExistsInstance()) {
    // The dialog's own back entry. OnHide pops it, so the close button ends in Hide as well.
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->Hide();
    });
  }
}

void SettingsDialogManager::OnSliderChanged(float value) {
  if (!SoundManager::ExistsInstance()) return;
  SoundManager* sound = SoundManager::Instance();
  // A value near zero switches the channel off, and the first one above it switches it on again.
  // The IsEnabled checks limit this to real changes while the slider is dragged.
  const bool silent = std::fabs(value) < 1e-4f;
  if (silent && sound->IsEnabled(SoundType::SE)) sound->EnabledSound(SoundType::SE, false);
  if (!silent && !sound->IsEnabled(SoundType::SE)) sound->EnabledSound(SoundType::SE, true);
  // Falls back to 1 so that a missing slider or a zero maximum cannot cause a division by zero.
  const float max = sliderSE && sliderSE->maxValue() > 0 ? sliderSE->maxValue() : 1.0f;
  sound->ChangeVolume(SoundType::SE, value / max);
}

// Only gives a sample buzz; the choice itself is read from the toggle in StoreSettings.
void SettingsDialogManager::OnVibrationToggle(bool value) {
  if (value) NativeUtils::PlayVibrationOnce();
}

void SettingsDialogManager::OnOpenLanguage() {
  if (isHiding || languageOpen_) return;
  languageOpen_ = true;
  if (settingsPanel) settingsPanel->SetActive(false);
  if (languagePanel) languagePanel->SetActive(true);
  Ref<SettingsDialogManager> self = this;
  auto back = [self] {
    if (!self) return;
    self->languageOpen_ = false;
    if (self->settingsPanel) self->settingsPanel->SetActive(true);
    if (self->languagePanel) self->languagePanel->SetActive(false);
  };
  // This entry lies above the one from Start, so going back first returns to the settings page.
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->SetAction(back);
}

void SettingsDialogManager::OnCloseLanguage() {
  if (!languageOpen_) return;
  if (BackButtonManager::ExistsInstance()) {
    // Popping runs the back action set in OnOpenLanguage, which swaps the pages and clears the
    // flag. The lines below do the same when there is no back button manager.
    BackButtonManager::Instance()->PopAction(false);
    return;
  }
  languageOpen_ = false;
  if (settingsPanel) settingsPanel->SetActive(true);
  if (languagePanel) languagePanel->SetActive(false);
}

void SettingsDialogManager::OnChooseLanguage(LanguageDataType type) {
  if (isHiding) return;
  if (!LanguageManager::ExistsInstance() || !LanguageManager::Instance()->ChangeLanguage(type)) {
    OnCloseLanguage();
    return;
  }
  // The reload below skips the dialog's closing, which would have stored these: a volume just
  // set is kept all the same.
  StoreSettings();
  // Set before the teardown, so a later OnHided or pause returns early and Finish does not run:
  // the callback from ShowDialog is not called on this path.
  finished_ = true;
  DialogManager::ResetAll();
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

void SettingsDialogManager::OnOpenMailer() {
  if (!isHiding) SupportMail::Open();
}

void SettingsDialogManager::OnOpenTwitter() {
  if (!isHiding) UrlOpener::Open(Const::TwitterURL);
}

void SettingsDialogManager::OnOpenLine() {
  if (!isHiding) UrlOpener::Open(Const::LineURL);
}

void SettingsDialogManager::OnHide() {
  if (isHiding) return;
  if (BackButtonManager::ExistsInstance()) {
    // The language page's entry sits on top of the dialog's while it is open.
    if (languageOpen_) BackButtonManager::Instance()->PopAction(false);
    BackButtonManager::Instance()->PopAction(false);
  } else {
    Hide();
  }
}

void SettingsDialogManager::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  // Without an animator there is no closing animation to lead to OnHided, so it is called
  // directly.
  if (!dialogAnimator) OnHided();
}

void SettingsDialogManager::StoreSettings() {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->SaveVolumeSE();
  // Without a toggle the current setting is written back unchanged.
  const bool vibration = vibrationToggle ? vibrationToggle->isOn() : VibrationSetting::IsOn();
  // A failed save is only logged, so that closing or the language reload still goes on.
  try {
    KemriStorageManager::Save<bool>(KemriStorageFilename::Settings_Data, Const::VibrationTag, vibration);
  } catch (const std::exception& e) {
    Log::Warning(std::string("The vibration setting could not be saved (") + e.what() + ").");
  }
}

// Static, and fed from the cache, so it needs nothing from the dialog object. The callback comes
// last, when the dialog has been hidden and its unloading requested.
void SettingsDialogManager::Finish() {
  DialogManager::HideDialog();
  const Action callback = LocalCacheManager::Load<Action>(CallbackTag, ActionExtensions::EmptyAction());
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(GameScenes::SettingsDialog);
  else SceneManager::Instance().UnloadSceneAsync(SceneName);
  if (callback) callback();
}

void SettingsDialogManager::OnHided() {
  if (finished_) return;
  finished_ = true;
  StoreSettings();
  BehaviourExtensions::CallWaitForOneFrame(this, [] { Finish(); });
}

void SettingsDialogManager::OnApplicationPause(bool paused) {
  if (!paused || finished_) return;
  // Gone at once, without the animation and without storing what was changed.
  finished_ = true;
  if (BackButtonManager::ExistsInstance()) {
    // Entries are destroyed rather than popped, as Finish is called directly below; an open
    // language page has added one more.
    if (languageOpen_) BackButtonManager::Instance()->DestroyOneAction();
    BackButtonManager::Instance()->DestroyOneAction();
  }
  Finish();
}

}  // namespace wobu

#pragma once
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "data/tables/LanguageDataType.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/dialogs/DialogManagerParent.h"

namespace wobu {

class SceneManager;

// The settings dialog of the main screen: the effect volume, the vibration switch, the language
// (a page of its own), the support mail and the studio's two social pages. The volume and the
// switch are stored in the settings file when the dialog closes; choosing another language
// stores it and reloads the main screen, so every text on it is drawn in the new language.
class SettingsDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CallbackTag = "SettingsDialogCallback";
  static inline const std::string SceneName = "SettingsDialog";

  Ref<Slider> sliderSE;
  Ref<Toggle> vibrationToggle;
  Ref<GameObject> settingsPanel;
  Ref<GameObject> languagePanel;
  // By LanguageDataType.
  std::vector<Ref<Button>> languageButtonArray;
  std::vector<Ref<GameObject>> selectedLanguageIconArray;
  std::vector<Ref<GameObject>> japaneseOnlyObjectArray;

  static void ShowDialog(Action callback);
  static void Register(SceneManager& scenes);

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void OnOpenLanguage();
  void OnCloseLanguage();
  void OnChooseLanguage(LanguageDataType type);
  void OnVibrationToggle(bool value);
  void OnOpenMailer();
  void OnOpenTwitter();
  void OnOpenLine();
  // The close button.
  void OnHide();
  void Hide() override;
  void OnHided() override;

 private:
  void OnSliderChanged(float value);
  // Volume and switch into the settings file.
  void StoreSettings();
  // Queue, callback and scene: what every way of closing ends with.
  static void Finish();
  bool languageOpen_ = false;
  bool finished_ = false;
};

}  // namespace wobu

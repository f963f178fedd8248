/*
 * Builds one screen that shows the same texts in whichever language is loaded. The word lines are
 * created empty and handed with their ids to a TextLocalizer, which fills them. The last three
 * lines are not interface words, so a small behaviour on the canvas fills them from the language
 * manager in Start. The managers are created before the canvas, so both find them in place.
 */
#include "app/LanguageDemoScene.h"

#include <memory>
#include <string>

#include "data/SpreadsheetDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageManager.h"
#include "framework/localization/TextLocalizer.h"
#include "framework/localization/TextWithFontChanger.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {
namespace {

// UI words of the demo: titles, buttons, a long line that wraps, the four language names.
constexpr int32_t kWords[] = {10001, 10104, 10102, 10904, 10807, 10808, 10809, 10810};

// Makes one centred line in a box 680 wide and 110 high, at height `y` on the canvas. It returns
// the text still empty, for the caller to fill or register.
TextWithFontChanger* AddLine(Transform* canvas, const std::string& name, float y, int size) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, canvas);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta({680, 110});
  rt->SetAnchoredPosition({0, y});
  auto* text = go->AddComponent<TextWithFontChanger>();
  text->fontSize = size;
  text->font = FontFace::Bold;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor(Color::FromHex("#3a2a5c"));
  return text;
}

// Texts that are not UI words: filled once the language is loaded.
class LanguageDemoFacts : public Behaviour {
 public:
  // Assigned by the builder after the component is added, so they are read in Start and not
  // earlier; each is checked before use.
  Ref<Text> term, number, timer;
  void Start() override {
    // With no language loaded the three lines stay blank.
    LanguageManager* lm = LanguageManager::Loaded();
    if (!lm) return;
    // What the main screen does when it starts.
    LocalizationManager::SetCurrentLanguage(lm->languageDataType());
    if (term) term->SetText(LocalizationManager::GetTermTranslation("AD/NONET"));
    if (number) number->SetText(lm->ToLocalizeInt(InfiniteFloat(1.2345f, 6)));
    // 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds (86400 + 7200 + 180 + 4), so each
    // unit has its own digit and a swapped or dropped one is easy to spot.
    if (timer) timer->SetText(lm->ToLocalizedTimeString(93784.0f, true, true, true, true, false));
  }
};

void BuildLanguageDemo(Scene&) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->transform()->SetPosition({0, 0, -10});
  camera->AddComponent<Camera>()->SetBackgroundColor(Color::FromHex("#fff4d6"));

  // The persistent start-up object brings the managers; without it the demo makes its own.
  if (!SpreadsheetDataManager::ExistsInstance()) GameObject::Create("Tables")->AddComponent<SpreadsheetDataManager>();
  if (!LanguageManager::ExistsInstance()) GameObject::Create("Language")->AddComponent<LanguageManager>();

  GameObject* root = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  auto* localizer = root->AddComponent<TextLocalizer>();
  TextFontLocalizeData group;
  // Lines go down in steps of 110, the height of a line's box, so they touch but do not overlap.
  // The eight words run from 590 to -180, which leaves y at -290 for the term, then -400 for the
  // number and -510 for the timer.
  float y = 590;
  for (int32_t id : kWords) {
    // The long line gets smaller letters, to wrap inside the same box as the others.
    const int size = id == 10904 ? 36 : 52;
    group.textLocalizeDataArray.push_back({id, {AddLine(root->transform(), "Word" + std::to_string(id), y, size)}});
    y -= 110;
  }
  // The group is copied in here, so it must be complete by now; a line added to `group` afterwards
  // would not be localized.
  localizer->localizeDataArray.push_back(group);
  auto* facts = root->AddComponent<LanguageDemoFacts>();
  facts->term = AddLine(root->transform(), "Term", y, 34);
  facts->number = AddLine(root->transform(), "Number", y - 110, 52);
  facts->timer = AddLine(root->transform(), "Timer", y - 220, 44);
}

}  // namespace

void RegisterLanguageDemoScene(SceneManager& scenes) { scenes.Register(kLanguageDemoScene, BuildLanguageDemo); }

}  // namespace wobu

/*
 * Builds the settings dialog's objects in code: one framed panel with two pages stretched over the
 * same area, the language page starting hidden. The settings page stacks five rows above a close
 * button, and the language page lists four languages above a back button. The builders hand the
 * controls to SettingsDialogManager through its fields and route most clicks to its methods. They
 * leave the real values to its Start, so the fields have to be filled before that runs.
 */
#include "framework/settings/SettingsDialogScene.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LanguageManager.h"
#include "framework/settings/SettingsDialogManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "services/links/FeedbackButton.h"
#include "services/links/PrivacyPolicyButton.h"

namespace wobu {
namespace {

// Ids of the words shown, looked up through UiWords when the pages are built. The close and back
// labels lie outside the 108xx block.
constexpr int kSettingsId = 10801;
constexpr int kSoundId = 10802;
constexpr int kVibrationId = 10803;
constexpr int kLanguageId = 10804;
constexpr int kContactId = 10805;
constexpr int kFollowId = 10806;
// Indexed by LanguageDataType, so the order must match that enum and the scripts in
// BuildLanguagePage.
constexpr int kLanguageNameIds[] = {10807, 10808, 10809, 10810};
constexpr int kPrivacyId = 10811;
constexpr int kCloseId = 10314;
constexpr int kBackId = 10204;

// Fits the iPad's short canvas with the badge on top.
constexpr float kPanelHeight = 820.0f;
constexpr float kRowHeight = 84.0f;
// Measured from top edge to top edge: with rows 84 high it leaves a gap of 12.
constexpr float kRowStep = 96.0f;
// Distance from the top of the page to the first row. Row 4 starts at 160 + 4 * 96 = 544 and ends
// at 628 of the panel's 820.
constexpr float kFirstRow = 160.0f;
const Color kRow = Color::FromBytes(0xf3, 0xee, 0xfb);

Image* Sprite(RectTransform* rt, const char* path, Color color = Color::white()) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite(path));
  image->SetColor(color);
  image->preserveAspect = true;
  // Decoration must not take touches meant for the control it lies on.
  image->raycastTarget = false;
  return image;
}

// A strip across the page `index` rows down, with an icon and its words at the left; controls go
// on its right.
RectTransform* Row(RectTransform* page, int index, const char* icon, const std::string& words, float wordsWidth) {
  RectTransform* row = DialogKit::CreateRect("Row" + std::to_string(index), page);
  // Anchored to both top corners, so the size delta counts against the page's width and leaves 40
  // on each side. With the pivot at the top, the position is the row's top edge: index 2 lies at
  // -(160 + 192) = -352.
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  row->SetSizeDelta({-2 * 40.0f, kRowHeight});
  row->SetAnchoredPosition({0, -(kFirstRow + index * kRowStep)});
  Image* strip = row->gameObject()->AddComponent<Image>();
  strip->SetSprite(Resources::LoadSprite("UI/Soft"));
  // Slicing keeps the rounded corners in shape while the middle stretches to the row's width.
  strip->type = Image::Type::Sliced;
  strip->border = {30, 30, 30, 30};
  strip->SetColor(kRow);
  strip->raycastTarget = false;
  if (icon) {
    // The icons are white: a tinted disc carries them.
    RectTransform* disc = DialogKit::Place("IconDisc", row, {0, 0.5f}, {14, 0}, {60, 60});
    Sprite(disc, "UI/Badge", DialogStyle::kPrimary);
    Sprite(DialogKit::Place("Icon", disc, {0.5f, 0.5f}, {0, 0}, {36, 36}), icon);
  }
  // With an icon the words start at 88, clear of the 60-wide disc placed at 14; without one they
  // move left to 24.
  RectTransform* label = DialogKit::Place("Words", row, {0, 0.5f}, {icon ? 88.0f : 24.0f, 0}, {wordsWidth, 70});
  Text* text = DialogKit::Label(label, words, 32, DialogStyle::kInk, TextAnchor::MiddleLeft, FontFace::Bold);
  // Longer translations shrink from 32 down to 20 to fit the given width.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 20;
  text->resizeTextMaxSize = 32;
  return row;
}

Slider* VolumeSlider(RectTransform* row) {
  RectTransform* track = DialogKit::Place("SliderSE", row, {1, 0.5f}, {-24, 0}, {250, 70});
  // An invisible image over the whole 250 x 70 track takes the touches, since the thin bar and its
  // fill let them through.
  Image* hit = track->gameObject()->AddComponent<Image>();
  hit->SetColor(Color::clear());
  RectTransform* bar = DialogKit::CreateRect("Bar", track);
  // Insets of 22 above and below leave a bar 26 high in the 70-high track.
  bar->Stretch(0, 22, 0, 22);
  Image* barImage = bar->gameObject()->AddComponent<Image>();
  barImage->SetSprite(Resources::LoadSprite("UI/Soft"));
  barImage->type = Image::Type::Sliced;
  barImage->border = {40, 40, 40, 40};
  barImage->SetColor(Color::FromBytes(0xd9, 0xd3, 0xe6));
  barImage->raycastTarget = false;
  RectTransform* fillArea = DialogKit::CreateRect("FillArea", bar);
  fillArea->Stretch();
  RectTransform* fill = DialogKit::CreateRect("Fill", fillArea);
  fill->Stretch();
  Image* fillImage = fill->gameObject()->AddComponent<Image>();
  fillImage->SetSprite(Resources::LoadSprite("UI/Soft"));
  fillImage->type = Image::Type::Sliced;
  fillImage->border = {40, 40, 40, 40};
  fillImage->SetColor(DialogStyle::kPrimary);
  fillImage->raycastTarget = false;
  RectTransform* handleArea = DialogKit::CreateRect("HandleArea", track);
  // Insets at both ends keep the 52-wide knob from hanging far over the track: its centre can get
  // within 22 of the edge, so it sticks out by 4.
  handleArea->Stretch(22, 0, 22, 0);
  RectTransform* handle = DialogKit::CreateRect("Handle", handleArea);
  // Taken against the 70-high track, -18 leaves 52, which makes the knob square.
  handle->SetSizeDelta({52, -18});
  Image* knob = handle->gameObject()->AddComponent<Image>();
  knob->SetSprite(Resources::LoadSprite("UI/Badge"));
  knob->preserveAspect = true;
  auto* slider = track->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->targetGraphic = knob;
  slider->SetMaxValue(1.0f);
  // Only a starting value; the manager's Start replaces it with the current effect volume.
  slider->SetValueWithoutNotify(1.0f);
  return slider;
}

// The off picture is the root and stays visible; the on picture covers it exactly and is what the
// toggle shows or hides. Without a transition the two swap at once instead of fading.
Toggle* Switch(RectTransform* row) {
  RectTransform* root = DialogKit::Place("VibrationToggle", row, {1, 0.5f}, {-24, 0}, {120, 64});
  Image* off = root->gameObject()->AddComponent<Image>();
  off->SetSprite(Resources::LoadSprite("UI/SwitchOff"));
  RectTransform* on = DialogKit::CreateRect("On", root);
  on->Stretch();
  Image* onImage = Sprite(on, "UI/SwitchOn");
  auto* toggle = root->gameObject()->AddComponent<Toggle>();
  toggle->targetGraphic = off;
  toggle->graphic = onImage;
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  return toggle;
}

void BuildSettingsPage(RectTransform* page, SettingsDialogManager* dialog) {
  Ref<SettingsDialogManager> self = dialog;
  DialogKit::Title(page, UiWords::Get(kSettingsId), 80, 70);
  // The last argument is the room for the words, chosen to fit the control at the right: 190
  // beside the 250-wide slider, 280 beside the 120-wide switch.
  dialog->sliderSE = VolumeSlider(Row(page, 0, "UI/Icons/Speaker", UiWords::Get(kSoundId), 190));
  dialog->vibrationToggle = Switch(Row(page, 1, "UI/Icons/Vibrate", UiWords::Get(kVibrationId), 280));

  RectTransform* language = Row(page, 2, "UI/Icons/Globe", UiWords::Get(kLanguageId), 170);
  RectTransform* languageSpot = DialogKit::Place("LanguageSpot", language, {1, 0.5f}, {-14, 0}, {260, 70});
  const auto current = static_cast<size_t>(LanguageManager::GetDeviceLanguageDataType());
  // The remainder keeps the index inside the four names: a type of 4 would show the first name
  // instead of reading past the end.
  DialogKit::MakeButton(languageSpot, UiWords::Get(kLanguageNameIds[current % 4]), DialogKit::ButtonStyle::Secondary,
                        {260, 70}, "LanguageButton")
      ->onClick.AddListener([self] {
        if (self) self->OnOpenLanguage();
      });

  // Mail and privacy side by side, each half the row.
  RectTransform* links = DialogKit::CreateRect("Links", page);
  // Repeats the geometry of Row for index 3, but without a strip behind it; the next Row therefore
  // takes index 4.
  links->SetAnchors({0, 1}, {1, 1});
  links->SetPivot({0.5f, 1});
  links->SetSizeDelta({-2 * 40.0f, kRowHeight});
  links->SetAnchoredPosition({0, -(kFirstRow + 3 * kRowStep)});
  // The two spots hang on opposite edges with fixed widths, so a wider page only widens the gap
  // between them.
  RectTransform* mailSpot = DialogKit::Place("MailSpot", links, {0, 0.5f}, {0, 0}, {272, kRowHeight});
  DialogKit::MakeButton(mailSpot, UiWords::Get(kContactId), DialogKit::ButtonStyle::Primary, {272, kRowHeight},
                        "MailButton")
      ->onClick.AddListener([self] {
        if (self) self->OnOpenMailer();
      });
  RectTransform* privacySpot = DialogKit::Place("PrivacySpot", links, {1, 0.5f}, {0, 0}, {272, kRowHeight});
  Button* privacy = DialogKit::MakeButton(privacySpot, UiWords::Get(kPrivacyId), DialogKit::ButtonStyle::Secondary,
                                          {272, kRowHeight}, "PrivacyButton");
  // No click listener is added here, unlike for the mail button; the component on the button's
  // object stands in its place.
  privacy->gameObject()->AddComponent<PrivacyPolicyButton>();

  RectTransform* follow = Row(page, 4, nullptr, UiWords::Get(kFollowId), 250);
  // The store's review page, beside the studio's two pages.
  RectTransform* rateSpot = DialogKit::Place("RateSpot", follow, {1, 0.5f}, {-200, 0}, {72, 72});
  Button* rate = DialogKit::MakeIconButton(rateSpot, "UI/Icons/Star", DialogStyle::kAccent, 72);
  rate->gameObject()->SetName("RateButton");
  rate->gameObject()->AddComponent<FeedbackButton>()->position = "settings";
  RectTransform* twitterSpot = DialogKit::Place("TwitterSpot", follow, {1, 0.5f}, {-110, 0}, {72, 72});
  Button* twitter = DialogKit::MakeIconButton(twitterSpot, "UI/Icons/Megaphone", Color::FromBytes(0xff, 0x8f, 0xb1), 72);
  twitter->gameObject()->SetName("TwitterButton");
  twitter->onClick.AddListener([self] {
    if (self) self->OnOpenTwitter();
  });
  RectTransform* lineSpot = DialogKit::Place("LineSpot", follow, {1, 0.5f}, {-20, 0}, {72, 72});
  Button* line = DialogKit::MakeIconButton(lineSpot, "UI/Icons/Bubble", Color::FromBytes(0x8e, 0x7c, 0xf0), 72);
  line->gameObject()->SetName("LineButton");
  line->onClick.AddListener([self] {
    if (self) self->OnOpenLine();
  });

  RectTransform* row = DialogKit::ButtonRow(page, 36, 96);
  row->SetSizeDelta({-300, 96});
  DialogKit::MakeButton(row, UiWords::Get(kCloseId), DialogKit::ButtonStyle::Primary, {280, 96}, "CloseButton")
      ->onClick.AddListener([self] {
        // Goes through OnHide rather than Hide, so that the dialog's back entry is popped as well.
        if (self) self->OnHide();
      });
}

void BuildLanguagePage(RectTransform* page, SettingsDialogManager* dialog) {
  Ref<SettingsDialogManager> self = dialog;
  DialogKit::Title(page, UiWords::Get(kLanguageId), 80, 70);
  // The loop index selects the name and the script, and becomes the LanguageDataType in the
  // manager's Start; a change of order has to be made in all of them.
  for (int i = 0; i < 4; ++i) {
    RectTransform* spot = DialogKit::Place("LanguageSpot" + std::to_string(i), page, {0.5f, 1},
                                           {0, -(kFirstRow + i * kRowStep)}, {440, kRowHeight});
    // Each language in its own words and its own letters.
    Button* button = DialogKit::MakeButton(spot, UiWords::Get(kLanguageNameIds[i]), DialogKit::ButtonStyle::Secondary,
                                           {440, kRowHeight}, "Language" + std::to_string(i));
    if (Text* text = button->gameObject()->GetComponentInChildren<Text>(true)) {
      static constexpr FontScript kScripts[] = {FontScript::Japanese, FontScript::Japanese, FontScript::SimplifiedChinese,
                                                FontScript::TraditionalChinese};
      text->script = kScripts[i];
    }
    RectTransform* mark = DialogKit::Place("Selected", spot, {0, 0.5f}, {18, 4}, {54, 54});
    Sprite(mark, "UI/Badge", Color::FromBytes(0x5c, 0xc8, 0x7a));
    Sprite(DialogKit::Place("Tick", mark, {0.5f, 0.5f}, {0, 0}, {34, 34}), "UI/Icons/Check");
    // Hidden until Start shows the mark of the current language.
    mark->gameObject()->SetActive(false);
    // Both lists grow together, so a button and its mark share one index.
    dialog->languageButtonArray.push_back(button);
    dialog->selectedLanguageIconArray.push_back(mark->gameObject());
  }
  RectTransform* row = DialogKit::ButtonRow(page, 36, 96);
  row->SetSizeDelta({-300, 96});
  DialogKit::MakeButton(row, UiWords::Get(kBackId), DialogKit::ButtonStyle::Primary, {280, 96}, "BackButton")
      ->onClick.AddListener([self] {
        if (self) self->OnCloseLanguage();
      });
}

}  // namespace

void BuildSettingsDialog(Scene&) {
  DialogFrame f = DialogKit::BuildDialog(SettingsDialogManager::SceneName, DialogStyle::kDialogOrder,
                                         {DialogStyle::kPanelWidth + 20, kPanelHeight});
  auto* dialog = f.root->AddComponent<SettingsDialogManager>();
  // Hide checks this: with no animator set, it finishes the closing itself.
  dialog->dialogAnimator = f.animator;
  DialogKit::IconBadge(f.panel, "UI/Icons/Gear", DialogStyle::kPrimary);
  RectTransform* settings = DialogKit::CreateRect("SettingsPanel", f.panel);
  settings->Stretch();
  RectTransform* language = DialogKit::CreateRect("LanguagePanel", f.panel);
  language->Stretch();
  BuildSettingsPage(settings, dialog);
  BuildLanguagePage(language, dialog);
  // Start sets up the language buttons through the dialog's lists, so the page can stay inactive
  // until OnOpenLanguage shows it.
  language->gameObject()->SetActive(false);
  dialog->settingsPanel = settings->gameObject();
  dialog->languagePanel = language->gameObject();
}

}  // namespace wobu

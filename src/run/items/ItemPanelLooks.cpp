/*
 * Builds the two item dialogs in code: the one where items are chosen or earned, and the one that
 * announces a received item. Register ties each builder to the resource path its panel class
 * declares. A builder lays out the frame, adds the panel component to the root, fills in its
 * references to texts, pictures and buttons, and leaves the root inactive. Card is used twice in
 * the first dialog, once for each kind, and Picture draws the items in both.
 */
#include "run/items/ItemPanelLooks.h"

#include "collection/looks/ArtLibrary.h"
#include "collection/looks/ArtPalette.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "run/controller/RunWords.h"
#include "run/items/GetItemPanel.h"
#include "run/items/SelectItemButton.h"
#include "run/items/SetItemPanel.h"

namespace wobu {
namespace {

constexpr int kItemsId = 10012;
constexpr int kRocketId = 10113;
constexpr int kShieldId = 10114;
constexpr int kTakeAlongId = 10115;
constexpr int kVideoId = 10116;
constexpr int kOkId = 10117;

const Color kCard = Color::FromBytes(0xf1, 0xec, 0xfa);
const Color kChosen = Color::FromBytes(0x5c, 0xc8, 0x7a);

const char* ArtOf(ItemManager::Type type) {
  return type == ItemManager::Type::Roket ? "Art/Blocks/Items/RocketShip.svg" : "Art/Blocks/Items/ShieldEmblem.svg";
}

// The item's drawn picture, fitted into `rt`.
Image* Picture(RectTransform* rt, ItemManager::Type type) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  ArtLibrary& art = ArtLibrary::Shared();
  // Art that cannot be drawn leaves the image without a sprite, and the rest of the panel is still
  // built.
  if (auto drawn = art.Image(ArtOf(type), ArtPalette{})) image->SetSprite(ArtLibrary::Centered(*drawn));
  image->preserveAspect = true;
  // Decoration takes no taps, so it cannot block a button that lies under it.
  image->raycastTarget = false;
  return image;
}

// A tinted round badge that ignores taps. The take-along box is made of three of these.
Image* Disc(RectTransform* rt, Color color) {
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(Resources::LoadSprite("UI/Badge"));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

// One kind's card: picture, name, stock, the take-along choice and the video button.
SelectItemButton* Card(RectTransform* panel, ItemManager::Type type, float x, Button*& video) {
  RectTransform* card = DialogKit::Place(type == ItemManager::Type::Roket ? "RocketCard" : "ShieldCard", panel,
                                         {0.5f, 1}, {x, -246}, {264, 470});
  Image* face = card->gameObject()->AddComponent<Image>();
  face->SetSprite(Resources::LoadSprite("UI/Panel"));
  // Sliced drawing keeps the 44-unit corners at their own size while the middle stretches to the
  // card.
  face->type = Image::Type::Sliced;
  face->border = {44, 44, 44, 44};
  face->SetColor(kCard);
  face->raycastTarget = false;

  Picture(DialogKit::Place("Picture", card, {0.5f, 1}, {0, -18}, {150, 150}), type);
  Text* name = DialogKit::Label(DialogKit::Place("Name", card, {0.5f, 1}, {0, -172}, {232, 46}),
                                RunWords::UI(type == ItemManager::Type::Roket ? kRocketId : kShieldId,
                                             type == ItemManager::Type::Roket ? "Rocket" : "Shield"),
                                34, DialogStyle::kInk, TextAnchor::MiddleCenter, FontFace::Bold);
  // Translated names differ in length, so the text may shrink from 34 down to 22 to stay inside
  // its 232-unit box.
  name->resizeTextForBestFit = true;
  name->resizeTextMinSize = 22;
  name->resizeTextMaxSize = 34;
  // "X0" is a placeholder; SelectItemButton writes the real stock when it is enabled.
  Text* count = DialogKit::Label(DialogKit::Place("Num", card, {0.5f, 1}, {0, -218}, {232, 52}), "X0", 40,
                                 DialogStyle::kAccent, TextAnchor::MiddleCenter, FontFace::Bold);

  // The choice: a round box with a tick, and its words.
  RectTransform* choice = DialogKit::Place("Select", card, {0.5f, 1}, {0, -282}, {232, 66});
  Image* hit = choice->gameObject()->AddComponent<Image>();
  // Fully transparent, but still there to receive taps: it makes the whole 232 by 66 row the
  // button's target, not just the small box.
  hit->SetColor({1, 1, 1, 0});
  auto* toggle = choice->gameObject()->AddComponent<Button>();
  toggle->targetGraphic = hit;
  RectTransform* box = DialogKit::Place("Box", choice, {0, 0.5f}, {6, 0}, {54, 54});
  Disc(box, DialogStyle::kSecondary);
  // A white disc of 40 on one of 54 leaves a ring (54 - 40) / 2 = 7 units wide, the look of an
  // unchosen box.
  RectTransform* boxHole = DialogKit::Place("Hole", box, {0.5f, 0.5f}, {0, 0}, {40, 40});
  Disc(boxHole, Color::white());
  // As large as the box and placed after the hole, so when it is active it covers both and the box
  // looks filled. The tick comes later still, to lie on top.
  RectTransform* chosen = DialogKit::Place("Chosen", box, {0.5f, 0.5f}, {0, 0}, {54, 54});
  Disc(chosen, kChosen);
  RectTransform* tick = DialogKit::Place("Tick", box, {0.5f, 0.5f}, {0, 0}, {38, 38});
  Image* tickImage = tick->gameObject()->AddComponent<Image>();
  tickImage->SetSprite(Resources::LoadSprite("UI/Icons/Check"));
  tickImage->preserveAspect = true;
  tickImage->raycastTarget = false;
  RectTransform* words = DialogKit::Place("Words", choice, {0, 0.5f}, {70, 0}, {160, 60});
  Text* wordsText = DialogKit::Label(words, RunWords::UI(kTakeAlongId, "Take along"), 28, DialogStyle::kInk,
                                     TextAnchor::MiddleLeft, FontFace::Bold);
  wordsText->resizeTextForBestFit = true;
  wordsText->resizeTextMinSize = 18;
  wordsText->resizeTextMaxSize = 28;

  // Connects the choice row to its logic. The component switches the filled disc and the tick
  // together and writes the stock into the count label, so these references and the type must be
  // set for it to show anything.
  auto* select = choice->gameObject()->AddComponent<SelectItemButton>();
  select->type = type;
  select->selectBgObj = chosen->gameObject();
  select->selectObj = tick->gameObject();
  select->num = count;
  // The listener holds a Ref and tests it, so a tap after the component is gone does nothing.
  Ref<SelectItemButton> selectRef = select;
  toggle->onClick.AddListener([selectRef] {
    if (selectRef) selectRef->OnClick();
  });

  RectTransform* videoSpot = DialogKit::Place("VideoSpot", card, {0.5f, 0}, {0, 26}, {236, 96});
  // The button goes back through the `video` reference, since the return value is already used for
  // the choice component. Its object name differs by kind, which tells the two buttons apart.
  video = DialogKit::MakeButton(videoSpot, RunWords::UI(kVideoId, "Get 1 with a video"), DialogKit::ButtonStyle::Primary,
                                {236, 96}, type == ItemManager::Type::Roket ? "RocketVideoButton" : "ShieldVideoButton");
  // Words with spaces wrap between them; a Japanese or Chinese phrase stays on one line (broken
  // anywhere, it could leave its last letter alone on the second).
  LanguageManager* language = LanguageManager::Loaded();
  Text* videoWords = video->gameObject()->GetComponentInChildren<Text>(true);
  // With no language manager loaded, the button keeps the wrapping that MakeButton gave it.
  if (videoWords && language && language->IsChineseCharacters()) {
    videoWords->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    // On a single line a long phrase has to shrink to fit, so a smaller minimum size is allowed.
    videoWords->resizeTextMinSize = 18;
  }
  return select;
}

void BuildSetItemPanel(GameObject& root) {
  DialogFrame f = DialogKit::BuildDialog("SetItemPanel", DialogStyle::kDialogOrder, {640, 900}, root.transform());
  auto* panel = root.AddComponent<SetItemPanel>();
  DialogKit::IconBadge(f.panel, "UI/Icons/Rocket", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(kItemsId, "Items"), 92);
  // The 900 repeats the dialog height given to BuildDialog above; change both together.
  panel->desText = DialogKit::Body(f.panel, "", 168, 900 - 236, 30);
  Button* rocketVideo = nullptr;
  Button* shieldVideo = nullptr;
  // Offsets of -142 and 142 put the card centres 284 apart. At 264 wide each, that leaves a gap of
  // 20 between them, and the pair takes 548 of the dialog's 640.
  panel->roketItemButton = Card(f.panel, ItemManager::Type::Roket, -142, rocketVideo);
  panel->shieldItemButton = Card(f.panel, ItemManager::Type::Shield, 142, shieldVideo);
  panel->rocket_video = rocketVideo;
  panel->shield_video = shieldVideo;
  RectTransform* row = DialogKit::ButtonRow(f.panel, 40, 100);
  // A negative width delta insets a stretched row: 640 - 300 = 340 units, enough for the single
  // 280-unit button.
  row->SetSizeDelta({-300, 100});
  Ref<SetItemPanel> self = panel;
  DialogKit::MakeButton(row, RunWords::UI(10314, "Close"), DialogKit::ButtonStyle::Secondary, {280, 100}, "CloseButton")
      ->onClick.AddListener([self] {
        if (self) self->OnClose();
      });
  // Built switched off. Activating the panel enables its choice buttons, which then read the
  // current stock and choices with their references in place.
  root.SetActive(false);
}

void BuildGetItemPanel(GameObject& root) {
  // Ten orders above the item panel, so this dialog appears over it when both are open.
  DialogFrame f = DialogKit::BuildDialog("GetItemPanel", DialogStyle::kDialogOrder + 10, {560, 560}, root.transform());
  auto* panel = root.AddComponent<GetItemPanel>();
  // Show needs this canvas to switch it to the caller's UI camera.
  panel->canvas = f.root->GetComponent<Canvas>();
  DialogKit::IconBadge(f.panel, "UI/Icons/Star", DialogStyle::kAccent);
  // Left empty because Show sets the words for the kind received.
  panel->title = DialogKit::Title(f.panel, "", 92);
  // Both pictures share one spot; Show activates one and hides the other.
  RectTransform* rocket = DialogKit::Place("Rocket", f.panel, {0.5f, 0.5f}, {0, 10}, {200, 200});
  Picture(rocket, ItemManager::Type::Roket);
  RectTransform* shield = DialogKit::Place("Shield", f.panel, {0.5f, 0.5f}, {0, 10}, {200, 200});
  Picture(shield, ItemManager::Type::Shield);
  panel->rocket = rocket->gameObject();
  panel->shield = shield->gameObject();
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  row->SetSizeDelta({-240, DialogStyle::kButtonHeight});
  Ref<GetItemPanel> self = panel;
  DialogKit::MakeButton(row, RunWords::UI(kOkId, "OK"), DialogKit::ButtonStyle::Primary, {260, 104}, "OkButton")
      ->onClick.AddListener([self] {
        if (self) self->Close();
      });
  root.SetActive(false);
}

}  // namespace

// Has to run before either panel is first requested by its path, as GetItemPanel::Instance does.
void ItemPanelLooks::Register(TemplateRegistry& templates) {
  templates.Register(SetItemPanel::ResourcePath, BuildSetItemPanel);
  templates.Register(GetItemPanel::ResourcePath, BuildGetItemPanel);
}

}  // namespace wobu

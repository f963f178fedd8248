/*
 * Builds the title screen's objects in code and wires them up: buttons call the GameManager, and
 * the objects to be shown, hidden or swapped later are stored in its fields. Build works from the
 * top bar through the title, best score and start page to the two side columns, with shared
 * helpers for the round buttons, their slots and their badges. The places that other parts fill go
 * back in the context, so Build has to run before they do. Several objects start hidden and are
 * reached later through the stored fields.
 */
#include "run/main/MainScreenLayout.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/scenes/SceneGate.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/PopIn.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "run/items/SetItemPanel.h"
#include "run/score/ScoreManager.h"
#include "services/leaderboard/LeaderboardButton.h"
#include "services/links/MoreGameButton.h"

namespace wobu {
namespace {

const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
const Color kBadgeRed = Color::FromHex("#FF5A5F");

constexpr int kStartId = 10001;
constexpr int kHintId = 10002;
constexpr int kBestId = 10003;
constexpr int kMissionId = 10007;
constexpr int kCollectionId = 10008;
constexpr int kShopId = 10009;
constexpr int kItemsId = 10012;
constexpr int kNewId = 10013;
constexpr int kMoreGamesId = 10016;

// The title in each language group's own lettering: Japanese, English, and the Chinese one that
// both Chinese scripts share.
struct TitleLook {
  const char* name;
  const char* words;
  FontScript script;
};
// The order here is the order of manager->titleImageArray: 0 Japanese, 1 English, 2 Chinese. The
// English title uses the Japanese script too.
constexpr TitleLook kTitles[] = {
    {"TitleJapanese", "\xE3\x82\xA6\xE3\x82\xA9\xE3\x83\x96\xE3\x82\xBF\xE3\x83\xAF\xE3\x83\xBC", FontScript::Japanese},
    {"TitleEnglish", "Wobu Tower", FontScript::Japanese},
    {"TitleChinese", "\xE6\xB2\x83\xE5\xB8\x83\xE9\xAB\x98\xE5\xA1\x94", FontScript::SimplifiedChinese},
};

// One title: the words over a soft drop shadow, in warm colours with a dark rim.
GameObject* TitleImage(Transform* parent, const TitleLook& look) {
  RectTransform* root = RunUi::Rect(look.name, parent, {0.5f, 0.5f}, {0, 0}, {700, 180});
  Text* shadow = RunUi::Label("Shadow", root, {0.5f, 0.5f}, {6, -10}, {700, 180}, look.words, 104,
                              Color(0.16f, 0.1f, 0.3f, 0.35f), true);
  shadow->script = look.script;
  Text* face = RunUi::Label("Face", root, {0.5f, 0.5f}, {0, 0}, {700, 180}, look.words, 104,
                            Color::FromHex("#FFF6D8"), true, 9.0f, Color::FromHex("#5B3A8C"));
  face->script = look.script;
  // Both labels share the box, the words and the size range, so best fit shrinks them alike and
  // the shadow stays aligned with the face.
  for (Text* t : {shadow, face}) {
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 60;
    t->resizeTextMaxSize = 104;
  }
  root->gameObject()->AddComponent<PopIn>()->from = 0.8f;
  return root->gameObject();
}

// A round icon-only button of the top bar.
Button* TopButton(Transform* bar, const std::string& name, Vector2 at, const std::string& icon, Color color) {
  RectTransform* spot = DialogKit::Place(name + "Spot", bar, {0, 1}, at, {96, 96});
  Button* button = DialogKit::MakeIconButton(spot, icon, color, 96);
  button->gameObject()->SetName(name);
  return button;
}

// One side column, standing above the banner's room. With x = 84 and a width of 150 its outer edge
// is 84 - 75 = 9 units from the safe area's side; the right column mirrors this with -84.
RectTransform* Column(Transform* parent, const std::string& name, float anchorX, float x) {
  RectTransform* column = RunUi::Rect(name, parent, {anchorX, 0}, {x, 0}, {MainScreenLayout::kSideSlotWidth, 660});
  // The bottom pivot makes y the height of the column's lower edge, so the position is set again
  // with the banner's 124 units; the 660-unit column then reaches up to 784.
  column->SetPivot({0.5f, 0});
  column->SetAnchoredPosition({x, MainScreenLayout::kBannerRoom});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Slots stack from the bottom and keep their own size: three of 140 with gaps of 8 take 3 * 140
  // + 2 * 8 = 436 of the 660 units.
  layout->childAlignment = TextAnchor::LowerCenter;
  layout->spacing = 8;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return column;
}

}  // namespace

// The slot, the spot and the button are three nested levels that SlotOf walks back up, so a level
// added or dropped here has to be matched there.
Button* MainScreenLayout::SideButton(Transform* column, const std::string& name, const std::string& icon,
                                     const std::string& words, Color color) {
  RectTransform* slot = RunUi::Rect(name + "Slot", column, {0.5f, 0.5f}, {0, 0}, {kSideSlotWidth, kSideSlotHeight});
  RectTransform* spot = DialogKit::Place("ButtonSpot", slot, {0.5f, 1}, {0, 0}, {kSideButtonDiameter, kSideButtonDiameter});
  Button* button = DialogKit::MakeIconButton(spot, icon, color, kSideButtonDiameter);
  button->gameObject()->SetName(name);
  Text* label = RunUi::Label("Words", slot, {0.5f, 0}, {0, 18}, {kSideSlotWidth, 40}, words, 26, Color::white(), true,
                             3.0f, kOutline);
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 16;
  label->resizeTextMaxSize = 26;
  return button;
}

// Works for buttons made by SideButton; a top-bar button has one level less, and this would return
// the whole bar. Gives null when a level is missing.
GameObject* MainScreenLayout::SlotOf(Button* button) {
  // Button, its spot, the slot.
  if (!button || !button->transform()->parent() || !button->transform()->parent()->parent()) return nullptr;
  return button->transform()->parent()->parent()->gameObject();
}

GameObject* MainScreenLayout::Badge(Button* button, const std::string& words, Color color) {
  // A round dot for a mark, a pill for a word.
  const float width = words.size() <= 1 ? 42.0f : 74.0f;
  RectTransform* badge = DialogKit::Place("Badge", button->transform(), {1, 1}, {14, 8}, {width, 42});
  // Anchored and pivoted at the top right corner, a wider badge grows to the left across the
  // button instead of further out.
  badge->SetPivot({1, 1});
  Image* pill = badge->gameObject()->AddComponent<Image>();
  pill->SetSprite(Resources::LoadSprite("UI/Soft"));
  pill->type = Image::Type::Sliced;
  pill->border = {40, 40, 40, 40};
  pill->SetColor(color);
  pill->raycastTarget = false;
  RectTransform* text = DialogKit::CreateRect("Words", badge);
  text->Stretch(6, 2, 6, 2);
  Text* label = DialogKit::Label(text, words, 24, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 14;
  label->resizeTextMaxSize = 24;
  badge->gameObject()->AddComponent<PopIn>()->delay = 0.2f;
  badge->gameObject()->SetActive(false);
  return badge->gameObject();
}

// The manager must not be null, as its fields are filled throughout; score may be, and then the
// best score is just not linked to it.
MainScreenContext MainScreenLayout::Build(Canvas* canvas, Transform* ui, GameManager* manager, ScoreManager* score) {
  MainScreenContext context;
  context.manager = manager;
  context.canvas = canvas;
  // The handlers hold this reference and test it, so a press after the manager is gone does
  // nothing.
  Ref<GameManager> gm = manager;

  // Everything of the title screen lives in the safe area, which the item panel hides.
  RectTransform* safe = RunUi::Stretch(SafeAreaName, ui);
  manager->safeArea = safe->gameObject();

  // ---- Top bar: settings and ranking at the left (the coins sit at the right) ----
  RectTransform* top = RunUi::Stretch("TopObj", safe);
  manager->TopObj = top->gameObject();
  Button* settings = TopButton(top, "SettingsButton", {24, -22}, "UI/Icons/Gear", DialogStyle::kSecondary);
  settings->onClick.AddListener([gm] {
    if (gm) gm->OpenSettingsDialog();
  });
  manager->settingsButton = settings->transform()->parent()->gameObject();
  SceneGate::Attach(manager->settingsButton.Get(), GameScenes::SettingsDialog);
  Button* ranking = TopButton(top, "LeaderboardButton", {136, -22}, "UI/Icons/Trophy", DialogStyle::kAccent);
  GameObject* rankingSpot = ranking->transform()->parent()->gameObject();
  // The ranking button is the link's own component: its badge, its click.
  auto* leaderboard = ranking->gameObject()->AddComponent<LeaderboardButton>();
  leaderboard->red = Badge(ranking, "!", kBadgeRed);
  manager->leaderboardButtonObject = rankingSpot;
  // Hidden until something switches leaderboardButtonObject on; no gate is attached to it here.
  rankingSpot->SetActive(false);

  // ---- The title, the best score and the start button ----
  RectTransform* title = RunUi::Stretch("Title", safe);
  manager->uiObjectArray.push_back(title->gameObject());
  RectTransform* images = RunUi::Rect("TitleImages", title, {0.5f, 1}, {0, -250}, {700, 180});
  // All three titles lie in the same place and start active, so just one of the array may stay
  // active for the title to be readable.
  for (const TitleLook& look : kTitles) manager->titleImageArray.push_back(TitleImage(images, look));

  // The mode page: "Best" and the number side by side, however long either is.
  RectTransform* modePage = RunUi::Rect("ModePage", title, {0.5f, 1}, {0, -376}, {600, 72});
  context.modePage = modePage;
  RectTransform* best = RunUi::Rect("HighScore", modePage, {0.5f, 0.5f}, {0, 0}, {600, 72});
  auto* row = best->gameObject()->AddComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  row->spacing = 18;
  // The row sizes each label to its text, so the 200 units given below are only a start; without
  // forced widths the pair stays together in the middle.
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = true;
  RunUi::Label("BestLabel", best, {0.5f, 0.5f}, {0, 0}, {200, 72}, RunWords::UI(kBestId, "Best"), 44,
               Color::FromHex("#FFD166"), true, 4.0f, kOutline);
  Text* bestNumber = RunUi::Label("BestNumber", best, {0.5f, 0.5f}, {0, 0}, {200, 72}, "0", 48, Color::white(), true,
                                  4.0f, kOutline);
  // Overflow keeps a long word or number on one line instead of wrapping it in its box.
  for (Text* t : best->gameObject()->GetComponentsInChildren<Text>(true)) t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  if (score) {
    score->highScoreObject = best->gameObject();
    score->classicHighScoreText = bestNumber;
  }

  // The start page: the button above the girl's head, where the thumb rests, and the hint. It
  // keeps to the middle of the screen as the girl does (a tall screen's extra height goes above
  // and below), so it stays where the reference frame has it.
  RectTransform* startPage = RunUi::Rect("StartPage", title, {0.5f, 0.5f}, {0, 667 - 560}, {600, 260});
  context.startPage = startPage;
  RectTransform* startSpot = DialogKit::Place("StartSpot", startPage, {0.5f, 1}, {0, -38}, {380, 140});
  Button* start = DialogKit::MakeButton(startSpot, RunWords::UI(kStartId, "Start"), DialogKit::ButtonStyle::Accent,
                                        {380, 140}, "StartButton");
  start->onClick.AddListener([gm] {
    if (gm) gm->OnBeginJump();
  });
  Text* hint = RunUi::Label("Hint", startPage, {0.5f, 1}, {0, -222}, {600, 60}, RunWords::UI(kHintId, "Tap to start!"), 34,
                            Color::white(), true, 3.0f, kOutline);
  hint->resizeTextForBestFit = true;
  hint->resizeTextMinSize = 22;
  hint->resizeTextMaxSize = 34;

  // ---- The side columns ----
  RectTransform* left = Column(safe, "LeftColumn", 0, 84);
  RectTransform* right = Column(safe, "RightColumn", 1, -84);
  manager->uiObjectArray.push_back(left->gameObject());
  manager->uiObjectArray.push_back(right->gameObject());
  context.leftColumn = left;
  context.rightColumn = right;

  // Left, top to bottom: mission, shop, collection.
  Button* mission = SideButton(left, "MissionButton", "UI/Icons/Flag", RunWords::UI(kMissionId, "Mission"),
                               Color::FromHex("#6CCB5F"));
  mission->onClick.AddListener([gm] {
    if (gm) gm->OnTransitionMission();
  });
  // The flag, or the lock while the missions are closed (the two share the icon's place).
  RectTransform* face = static_cast<RectTransform*>(mission->transform()->Find("Face"));
  // Without a face the lock goes straight onto the button, and without an icon missionImageObject
  // is left unset.
  if (Transform* flag = face ? face->Find("Icon") : nullptr) manager->missionImageObject = flag->gameObject();
  RectTransform* lock = DialogKit::CreateRect("Lock", face ? face : static_cast<RectTransform*>(mission->transform()));
  // Going 26 units in from each side of a 100-unit face leaves 48 x 48 for the lock.
  lock->Stretch(kSideButtonDiameter * 0.26f, kSideButtonDiameter * 0.26f, kSideButtonDiameter * 0.26f,
                kSideButtonDiameter * 0.26f);
  Image* lockImage = lock->gameObject()->AddComponent<Image>();
  lockImage->SetSprite(Resources::LoadSprite("UI/Icons/Lock"));
  lockImage->preserveAspect = true;
  lockImage->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  manager->missionLockObject = lock->gameObject();
  manager->missionButtonObject = SlotOf(mission);
  SceneGate::Attach(manager->missionButtonObject.Get(), GameScenes::Mission);

  Button* shop = SideButton(left, "GachaButton", "UI/Icons/Bag", RunWords::UI(kShopId, "Shop"),
                            Color::FromHex("#FFA93D"));
  shop->onClick.AddListener([gm] {
    if (gm) gm->OnTransitionGacha();
  });
  manager->gachaBadgeObject = Badge(shop, "!", kBadgeRed);
  // The gate takes the whole slot, so the words vanish together with the button.
  SceneGate::Attach(SlotOf(shop), GameScenes::Gacha);

  Button* collection = SideButton(left, "CollectionButton", "UI/Icons/Hanger", RunWords::UI(kCollectionId, "Collection"),
                                  Color::FromHex("#FF8FB1"));
  collection->onClick.AddListener([gm] {
    if (gm) gm->OnOpenAvatarDialog();
  });
  manager->newAvatarBadgeObject = Badge(collection, RunWords::UI(kNewId, "NEW"), kBadgeRed);
  SceneGate::Attach(SlotOf(collection), GameScenes::AvatarDialog);

  // Right, top to bottom: the event buttons, the more-games link, the items.
  RectTransform* events = RunUi::Rect("EventColumn", right, {0.5f, 0.5f}, {0, 0}, {kSideSlotWidth, 0});
  auto* eventLayout = events->gameObject()->AddComponent<VerticalLayoutGroup>();
  eventLayout->childAlignment = TextAnchor::LowerCenter;
  eventLayout->spacing = 8;
  eventLayout->childControlWidth = false;
  eventLayout->childControlHeight = false;
  eventLayout->childForceExpandWidth = false;
  eventLayout->childForceExpandHeight = false;
  context.eventColumn = events;

  Button* more = SideButton(right, "MoreGameButton", "UI/Icons/Grid", RunWords::UI(kMoreGamesId, "More games"),
                            Color::FromHex("#8E7CF0"));
  auto* moreLink = more->gameObject()->AddComponent<MoreGameButton>();
  moreLink->red = Badge(more, "!", kBadgeRed);
  manager->oppoMoreGameButton = SlotOf(more);
  // Hidden from the start, with no gate: it shows once the stored slot is switched on.
  SlotOf(more)->SetActive(false);

  Button* items = SideButton(right, "ItemButton", "UI/Icons/Rocket", RunWords::UI(kItemsId, "Items"),
                             DialogStyle::kPrimary);
  items->onClick.AddListener([gm] {
    if (gm) gm->ItemOnClick();
  });
  manager->itemButtonObject = SlotOf(items);
  SlotOf(items)->SetActive(false);
  // Gated by the panel's resource path, the same one SetItemPanel::Instance loads, not by a scene
  // name.
  SceneGate::AttachTemplate(SlotOf(items), SetItemPanel::ResourcePath);

  // A sibling of the safe area made after it, so it lies on top and stays visible while the item
  // panel hides that area.
  RectTransform* overlay = RunUi::Stretch("Overlay", ui);
  context.overlay = overlay;
  return context;
}

}  // namespace wobu

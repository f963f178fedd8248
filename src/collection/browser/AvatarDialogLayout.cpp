// The collection browser's scene: a sheet over the lower part of the main screen (the girl stays
// in view above it), drawn by a camera of its own so the grant dialogs can stand above it.
#include "collection/browser/AvatarDetail.h"
#include "events/skin/IAPVideoGet.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/browser/AvatarNode.h"
#include "collection/browser/AvatarSafeArea.h"
#include "collection/browser/RandomButton.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetAvatarDialogCamera.h"
#include "collection/dialogs/GetAvatarLaterAdButton.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"

namespace wobu {
namespace {

constexpr float kSheetHeight = AvatarDialogManager::kSheetHeight;
// Free for the banner at the bottom.
constexpr float kBottomFree = 112.0f;
// Taken off the sheet's top for a list page: 142 down to the list view plus 54 for the worn item's
// name.
constexpr float kListTop = 196.0f;
constexpr float kCell = 122.0f;
const Color kTile = Color::FromHex("#F3EBFF");
const Color kNew = Color::FromHex("#FF5C7A");
const Color kAccent = DialogStyle::kAccent;



// size is the largest size, not a fixed one: best fit shrinks longer words down to 16. A size
// below 16 would turn the range round.
Text* Words(RectTransform* rt, const std::string& words, int size, Color color, FontFace face = FontFace::Bold) {
  Text* text = DialogKit::Label(rt, words, size, color, TextAnchor::MiddleCenter, face);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 16;
  text->resizeTextMaxSize = size;
  return text;
}

void Outlined(Text* text, float d = 2.5f) {
  auto* o = text->gameObject()->AddComponent<Outline>();
  o->effectColor = DialogStyle::kLabelOutline;
  o->effectDistance = {d, -d};
}

// A "NEW" pill.
GameObject* NewBadge(Transform* parent, Vector2 anchor, Vector2 at) {
  RectTransform* badge = DialogKit::Place("New", parent, anchor, at, {78, 38});
  CollectionDialogKit::Sliced(badge, "UI/ButtonFace", kNew);
  RectTransform* label = DialogKit::CreateRect("Label", badge);
  label->Stretch(6, 3, 6, 3);
  Words(label, UiWords::Get(10013), 24, Color::white());
  return badge->gameObject();
}

// Image and Animator sit on one object because AvatarDetail reaches the picture through its
// animator. Unscaled time keeps the egg moving while the game's time scale is zero. It starts
// hidden and without a sprite; the pet's own egg picture is put in later.
GameObject* Egg(Transform* parent, Vector2 at, Vector2 size) {
  RectTransform* egg = DialogKit::Place("Egg", parent, {0.5f, 0.5f}, at, size);
  CollectionDialogKit::Picture(egg, nullptr, Color::white());
  auto* animator = egg->gameObject()->AddComponent<Animator>();
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  animator->SetController("Animations/Collection/UiEgg.json");
  egg->gameObject()->SetActive(false);
  return egg->gameObject();
}

// A tile of the list.
GameObject* BuildNode(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("AvatarNode", parent);
  root->SetSizeDelta({kCell, kCell});
  Image* face = CollectionDialogKit::Sliced(root, "UI/Tile", kTile, true);
  face->border = {30, 30, 30, 30};
  auto* button = root->gameObject()->AddComponent<Button>();
  button->targetGraphic = face;
  auto* node = root->gameObject()->AddComponent<AvatarNode>();
  node->button = button;
  RectTransform* selected = DialogKit::CreateRect("Selected", root);
  // Negative insets let the ring stand out 6 on each side: 134 across against the tile's 122.
  selected->Stretch(-6, -6, -6, -6);
  Image* ring = CollectionDialogKit::Sliced(selected, "UI/Tile", kAccent);
  ring->border = {30, 30, 30, 30};
  // Under the face: the ring shows around it.
  selected->SetAsFirstSibling();
  selected->gameObject()->SetActive(false);
  node->selectedObject = selected->gameObject();
  RectTransform* icon = DialogKit::Place("Icon", root, {0.5f, 0.5f}, {0, 2}, {kCell - 18, kCell - 18});
  node->icon = CollectionDialogKit::Picture(icon, nullptr, Color::white());
  RectTransform* secret = DialogKit::Place("Silhouette", root, {0.5f, 0.5f}, {0, 2}, {kCell - 40, kCell - 40});
  Words(secret, "?", 70, Color::white());
  secret->gameObject()->SetActive(false);
  node->silhouetteImage = secret->gameObject();
  // The lock and the NEW badge are built switched on, while the ring, question mark, video mark,
  // egg and countdown start hidden.
  RectTransform* lock = DialogKit::Place("Lock", root, {1, 0}, {-6, 6}, {44, 44});
  CollectionDialogKit::Picture(DialogKit::Place("Disc", lock, {0.5f, 0.5f}, {0, 0}, {44, 44}), "UI/Badge", Color::FromHex("#6E6688"));
  CollectionDialogKit::Picture(DialogKit::Place("Glyph", lock, {0.5f, 0.5f}, {0, 0}, {26, 26}), "UI/Icons/Lock", Color::white());
  node->lockObject = lock->gameObject();
  // Stands in the same corner as the lock, so the two would cover each other if both were on.
  RectTransform* video = DialogKit::Place("Video", root, {1, 0}, {-6, 6}, {48, 48});
  CollectionDialogKit::Picture(DialogKit::Place("Disc", video, {0.5f, 0.5f}, {0, 0}, {48, 48}), "UI/Badge", DialogStyle::kPrimary);
  CollectionDialogKit::Picture(DialogKit::Place("Glyph", video, {0.5f, 0.5f}, {0, 0}, {30, 30}), "UI/Icons/Play", Color::white());
  video->gameObject()->SetActive(false);
  node->videoObject = video->gameObject();
  node->newObject = NewBadge(root, {0, 1}, {-8, 10});
  node->eggAnimator = Egg(root, {0, 8}, {80, 100})->GetComponent<Animator>();
  RectTransform* count = DialogKit::Place("EggCountDown", root, {0.5f, 0}, {0, 4}, {kCell - 8, 34});
  Text* countText = Words(count, "", 24, Color::white());
  Outlined(countText, 2);
  count->gameObject()->SetActive(false);
  node->eggCountDownText = countText;
  return root->gameObject();
}

// Has the size of an avatar tile, so it can take a cell in the same page grid.
GameObject* BuildRandomButton(Transform* parent) {
  RectTransform* root = DialogKit::CreateRect("RandomButton", parent);
  root->SetSizeDelta({kCell, kCell});
  RectTransform* selected = DialogKit::CreateRect("Selected", root);
  selected->Stretch(-6, -6, -6, -6);
  CollectionDialogKit::Sliced(selected, "UI/Tile", kAccent)->border = {30, 30, 30, 30};
  selected->gameObject()->SetActive(false);
  // The face is a child made after the ring, so it covers the ring's middle and leaves a rim of 6
  // showing.
  RectTransform* faceRect = DialogKit::CreateRect("Face", root);
  faceRect->Stretch();
  Image* face = CollectionDialogKit::Sliced(faceRect, "UI/Tile", Color::FromHex("#FFE9C7"), true);
  face->border = {30, 30, 30, 30};
  auto* button = root->gameObject()->AddComponent<Button>();
  button->targetGraphic = face;
  CollectionDialogKit::Picture(DialogKit::Place("Dice", root, {0.5f, 0.5f}, {0, 16}, {64, 64}), "UI/Icons/Dice", kAccent);
  Words(DialogKit::Place("Label", root, {0.5f, 0}, {0, 8}, {kCell - 12, 36}), UiWords::Get(10304), 26,
        DialogStyle::kInk);
  auto* random = root->gameObject()->AddComponent<RandomButton>();
  random->button = button;
  random->selectedObject = selected->gameObject();
  return root->gameObject();
}

// Four tiles of 122 with three gaps of 22 take 554 of the page's 750, and UpperCenter splits the
// rest into 98 on each side. The rows aren't limited here, so whoever fills a page has to stop at
// what its height holds.
GameObject* BuildListPage(Transform* parent) {
  RectTransform* page = DialogKit::CreateRect("ListPage", parent);
  auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {22, 8};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = TextAnchor::UpperCenter;
  grid->padding.top = 6;
  return page->gameObject();
}

// Both kinds have the same size, so swapping one for the other doesn't shift the row of dots.
GameObject* PageDot(Transform* parent, bool on) {
  RectTransform* dot = DialogKit::CreateRect(on ? "PageOn" : "PageOff", parent);
  dot->SetSizeDelta({22, 22});
  CollectionDialogKit::Picture(dot, "UI/Badge", on ? kAccent : Color::FromHex("#D6CCE8"));
  return dot->gameObject();
}

// Places a hidden button in the spot its siblings share at the page's bottom middle, so two shown
// together would lie on each other. The holder gets the name with Spot added, the button the bare
// name.
Button* DetailButton(RectTransform* parent, const std::string& name, int wordId, DialogKit::ButtonStyle style) {
  RectTransform* spot = DialogKit::Place(name + "Spot", parent, {0.5f, 0}, {0, 26}, {420, 100});
  Button* b = DialogKit::MakeButton(spot, UiWords::Get(wordId), style, {420, 100}, name);
  b->gameObject()->SetActive(false);
  return b;
}

// A gauge bar with its text over it; the gauge fills the bar's width.
GaugeX* Bar(RectTransform* parent, const std::string& name, float y, Text*& text) {
  RectTransform* bar = DialogKit::Place(name, parent, {0.5f, 0}, {0, y}, {440, 40});
  CollectionDialogKit::Sliced(bar, "UI/ButtonFace", Color::FromHex("#E4DBF2"));
  RectTransform* fill = DialogKit::CreateRect("Fill", bar);
  // Anchored and pivoted at the bar's left edge, so a change of width moves the right end alone.
  fill->SetAnchors({0, 0}, {0, 1});
  fill->SetPivot({0, 0.5f});
  // Full width to start with; the 440 repeats the bar's width and has to change with it. Height 0
  // means the bar's own height, as the vertical anchors are stretched.
  fill->SetSizeDelta({440, 0});
  CollectionDialogKit::Sliced(fill, "UI/ButtonFace", kAccent);
  auto* gauge = bar->gameObject()->AddComponent<GaugeX>();
  gauge->gauge = fill;
  // Made after the fill so the words draw over it. Being the bar's child, the text shows when both
  // it and the bar are on.
  RectTransform* label = DialogKit::CreateRect("Text", bar);
  label->Stretch(8, 2, 8, 2);
  text = Words(label, "", 26, Color::white());
  Outlined(text, 2);
  return gauge;
}

// Builds a page with the widgets for the different kinds of row at once, many in the same places,
// and hands them to one AvatarDetail. Nothing about a particular row is set here; that waits for
// Initialize.
GameObject* BuildDetail(Transform* parent, float height) {
  RectTransform* root = DialogKit::CreateRect("AvatarDetail", parent);
  root->SetSizeDelta({750, height});
  auto* d = root->gameObject()->AddComponent<AvatarDetail>();
  RectTransform* stage = DialogKit::Place("IconStage", root, {0.5f, 1}, {0, -6}, {250, 250});
  CollectionDialogKit::Sliced(stage, "UI/Tile", kTile)->border = {30, 30, 30, 30};
  RectTransform* icon = DialogKit::Place("Icon", stage, {0.5f, 0.5f}, {0, 0}, {226, 226});
  d->icon = CollectionDialogKit::Picture(icon, nullptr, Color::white());
  RectTransform* secret = DialogKit::Place("Silhouette", stage, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Words(secret, "?", 120, Color::white());
  secret->gameObject()->SetActive(false);
  d->silhouetteImage = secret->gameObject();
  d->eggAnimator = Egg(stage, {0, 0}, {150, 190})->GetComponent<Animator>();
  RectTransform* name = DialogKit::Place("Name", root, {0.5f, 1}, {0, -262}, {620, 64});
  d->nameText = Words(name, "", 44, DialogStyle::kInk);
  // Starts where the name ends: 262 plus 64 is 326. The closed notice and the video panel's
  // description use the same rectangle, so AvatarDetail hides conditionText when it shows either.
  RectTransform* condition = DialogKit::Place("Condition", root, {0.5f, 1}, {0, -326}, {600, 84});
  d->conditionText = Words(condition, "", 32, DialogStyle::kInkSoft, FontFace::Regular);
  Text* progress = nullptr;
  d->gauge = Bar(root, "Progress", 150, progress);
  d->progressText = progress;
  Text* egg = nullptr;
  // Shares the ordinary bar's place; AvatarDetail shows one or the other.
  d->eggGauge = Bar(root, "EggProgress", 150, egg);
  d->eggProgressText = egg;
  // A child of the egg bar, so it comes and goes with it and needs no field in AvatarDetail.
  RectTransform* hatching = DialogKit::Place("Hatching", d->eggGauge->transform(), {0.5f, 1}, {0, 50}, {440, 44});
  Words(hatching, UiWords::Get(10315), 30, DialogStyle::kInkSoft, FontFace::Regular);
  d->useButton = DetailButton(root, "UseButton", 10306, DialogKit::ButtonStyle::Primary);
  d->gachaButton = DetailButton(root, "GachaButton", 10313, DialogKit::ButtonStyle::Accent);
  d->eventButton = DetailButton(root, "EventButton", 10311, DialogKit::ButtonStyle::Accent);
  d->eggAdButton = DetailButton(root, "EggAdButton", 10310, DialogKit::ButtonStyle::Primary);
  d->eggOpenButton = DetailButton(root, "EggOpenButton", 10309, DialogKit::ButtonStyle::Accent);
  Button* later = DetailButton(root, "LaterAdButton", 10307, DialogKit::ButtonStyle::Primary);
  // It wires its own click.
  d->laterAdButton = later->gameObject()->AddComponent<GetAvatarLaterAdButton>();
  RectTransform* closed = DialogKit::Place("EventClosed", root, {0.5f, 1}, {0, -326}, {600, 84});
  Words(closed, UiWords::Get(10312), 34, DialogStyle::kWarning);
  closed->gameObject()->SetActive(false);
  d->eventClosedObject = closed->gameObject();
  // A past skin event's row: had for videos here (the event's IAPVideoGet).
  RectTransform* getPanel = DialogKit::CreateRect("GetPanel", root);
  getPanel->Stretch();
  // AvatarDetail finds this component with GetComponent on the panel itself, so it has to stay on
  // this object.
  auto* video = getPanel->gameObject()->AddComponent<IAPVideoGet>();
  video->desText = Words(DialogKit::Place("Des", getPanel, {0.5f, 1}, {0, -326}, {600, 84}), "", 32,
                         DialogStyle::kInkSoft, FontFace::Regular);
  Text* videoProgress = nullptr;
  video->progressGauge = Bar(getPanel, "VideoProgress", 150, videoProgress);
  video->progressText = videoProgress;
  video->videoButton = DetailButton(getPanel, "IAPVideoButton", 10307, DialogKit::ButtonStyle::Primary);
  RectTransform* got = DialogKit::Place("GetText", getPanel, {0.5f, 0}, {0, 26}, {420, 100});
  Words(got, UiWords::Get(10308), 44, kAccent);
  video->getText = got->gameObject();
  getPanel->gameObject()->SetActive(false);
  d->getPanel = getPanel->gameObject();
  return root->gameObject();
}

// A tab of the sheet's top: its name and count; a bar under it while selected; a badge.
void Tab(RectTransform* row, int wordId, float x, Action click, Text*& count, GameObject*& selected, GameObject*& badge,
         GameObject*& tab) {
  RectTransform* spot = DialogKit::Place("Tab" + std::to_string(wordId), row, {0.5f, 0.5f}, {x, 0}, {216, 104});
  Button* b = DialogKit::MakeButton(spot, UiWords::Get(wordId), DialogKit::ButtonStyle::Secondary, {216, 104},
                                    "TabButton" + std::to_string(wordId));
  b->onClick.AddListener([click] {
    if (click) click();
  });
  // Relies on MakeButton building a Face with a Label in it: both are looked up by name, so the
  // names here and there must agree.
  Transform* face = b->transform()->Find("Face");
  auto* label = static_cast<RectTransform*>(face->Find("Label"));
  // Lifts the name by 40 and leaves the strip beneath for the count, which starts 8 from the
  // bottom.
  label->Stretch(16, 40, 16, 6);
  RectTransform* countRect = DialogKit::CreateRect("Count", face);
  countRect->Stretch(16, 8, 16, 62);
  count = Words(countRect, "0/0", 26, Color::white());
  RectTransform* bar = DialogKit::Place("Selected", spot, {0.5f, 0}, {0, -16}, {150, 10});
  CollectionDialogKit::Sliced(bar, "UI/ButtonFace", kAccent);
  selected = bar->gameObject();
  badge = NewBadge(spot, {1, 1}, {10, 12});
  // The holder, not the button: switching it off takes the button, the bar and the badge with it.
  tab = spot->gameObject();
}

// Builds the sheet once: camera and canvas, tabs, list view, detail view, then the templates. The
// manager component is added early because the click and page callbacks below capture a reference
// to it; its fields are filled as the parts come into being. Tiles, pages and dots aren't made
// here but through the templates.
void BuildScene(Scene&) {
  GameObject* cameraGo = GameObject::Create("AvatarDialogCamera");
  // Far from the origin, so the canvas, which stands 5 in front of this camera, stays clear of
  // anything laid out near it.
  cameraGo->transform()->SetPosition({10000, 0, -10});
  auto* camera = cameraGo->AddComponent<Camera>();
  camera->SetOrthographicSize(6.67f);
  camera->SetDepth(CollectionDialogKit::kBrowserCameraDepth);
  // Clearing nothing keeps what was drawn by the cameras before it, so the main screen stays
  // visible above the sheet.
  camera->SetClearFlags(CameraClearFlags::Nothing);
  cameraGo->AddComponent<GetAvatarDialogCamera>()->targetCamera = camera;
  GameObject* root = DialogKit::CreateCanvas("AvatarDialog", DialogStyle::kDialogOrder);
  auto* canvas = root->GetComponent<Canvas>();
  canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 5.0f;
  auto* m = root->AddComponent<AvatarDialogManager>();
  root->AddComponent<AvatarSafeArea>()->avatarDialogManager = m;
  Ref<AvatarDialogManager> self = m;

  RectTransform* sheet = DialogKit::CreateRect("Sheet", root->transform());
  // Tied to the bottom edge and as wide as the canvas; with the pivot at the bottom, a greater
  // height grows upwards.
  sheet->SetAnchors({0, 0}, {1, 0});
  sheet->SetPivot({0.5f, 0});
  sheet->SetSizeDelta({0, kSheetHeight});
  sheet->SetAnchoredPosition({0, 0});
  RectTransform* shadow = DialogKit::CreateRect("Shadow", sheet);
  // Reaches 10 above the sheet's top, and the face made next covers the rest of it.
  shadow->Stretch(0, 0, 0, -10);
  CollectionDialogKit::Sliced(shadow, "UI/Soft", DialogStyle::kShadow);
  RectTransform* face = DialogKit::CreateRect("Face", sheet);
  // Runs 60 past the sheet's bottom, which puts the panel's lower edge off the screen.
  face->Stretch(0, -60, 0, 0);
  CollectionDialogKit::Sliced(face, "UI/Panel", DialogStyle::kPanel, true);

  // Tabs.
  RectTransform* tabs = DialogKit::Place("Tabs", sheet, {0.5f, 1}, {0, -22}, {700, 104});
  Text* counts[3] = {};
  GameObject* marks[3] = {};
  GameObject* badges[3] = {};
  GameObject* tabObjects[3] = {};
  // Centres 234 apart with tabs 216 wide leave gaps of 18, and the three take 684 of the row's
  // 700.
  Tab(tabs, 10301, -234, [self] { if (self) self->OnAvatar(); }, counts[0], marks[0], badges[0], tabObjects[0]);
  Tab(tabs, 10302, 0, [self] { if (self) self->OnBackground(); }, counts[1], marks[1], badges[1], tabObjects[1]);
  Tab(tabs, 10303, 234, [self] { if (self) self->OnPet(); }, counts[2], marks[2], badges[2], tabObjects[2]);
  m->avatarCountText = counts[0];
  m->backgroundCountText = counts[1];
  m->petCountText = counts[2];
  m->avatarSelected = marks[0];
  m->backgroundSelected = marks[1];
  m->petSelected = marks[2];
  // The badge fields go by other names than the tabs: dressBadge is on the avatar tab, wobuBadge
  // on the background tab.
  m->dressBadge = badges[0];
  m->wobuBadge = badges[1];
  m->petBadge = badges[2];
  m->petTabButton = tabObjects[2];

  RectTransform* closeSpot = DialogKit::Place("CloseSpot", sheet, {1, 1}, {-4, 64}, {92, 92});
  Button* close = DialogKit::MakeIconButton(closeSpot, "UI/Icons/Close", DialogStyle::kSecondary, 92);
  close->gameObject()->SetName("CloseButton");
  close->onClick.AddListener([self] {
    if (self) self->OnHide();
  });

  const float bodyHeight = kSheetHeight - kListTop - kBottomFree;
  // The list view: the worn item's name, the pages, the page dots.
  RectTransform* list = DialogKit::CreateRect("ListView", sheet);
  // 142 clears the tabs: 22 above them, their 104, and the 16 by which the selected bar hangs
  // below.
  list->Stretch(0, kBottomFree, 0, 142);
  m->listView = list->gameObject();
  RectTransform* name = DialogKit::Place("WornName", list, {0.5f, 1}, {0, 0}, {600, 50});
  m->nameText = Words(name, "", 36, DialogStyle::kInk);
  RectTransform* view = DialogKit::CreateRect("ListPager", list);
  view->Stretch(0, 34, 0, 54);
  // An invisible graphic over the viewport, so a drag that starts between tiles still has
  // something to hit.
  view->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* strip = DialogKit::CreateRect("Content", view);
  strip->SetAnchors({0, 0}, {0, 1});
  strip->SetPivot({0, 0.5f});
  // One page wide to begin with; the grid sets pages side by side at 750 each, so three of them
  // span 2250.
  strip->SetSizeDelta({750, 0});
  auto* stripGrid = strip->gameObject()->AddComponent<GridLayoutGroup>();
  // bodyHeight already leaves out the name line; taking off 34 for the dots gives the viewport's
  // exact height.
  stripGrid->cellSize = {750, bodyHeight - 34};
  stripGrid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  stripGrid->constraintCount = 1;
  auto* pager = view->gameObject()->AddComponent<PageScrollRect>();
  pager->content = strip;
  pager->viewport = view;
  m->listPager = pager;
  m->listContent = strip;
  RectTransform* dots = DialogKit::Place("PageIcons", list, {0.5f, 0}, {0, 4}, {600, 26});
  auto* dotRow = dots->gameObject()->AddComponent<HorizontalLayoutGroup>();
  dotRow->spacing = 14;
  dotRow->childAlignment = TextAnchor::MiddleCenter;
  m->pageIcons = dots;
  Ref<AvatarDialogManager> pageOwner = m;
  // Keeps the manager's listPage in step with page changes; the dots have a listener of their own
  // at the end.
  pager->onPageChanged.AddListener([pageOwner](int page) {
    if (pageOwner) pageOwner->listPage = page;
  });

  // The detail view: back to the list, the neighbours' arrows, the pages.
  RectTransform* detail = DialogKit::CreateRect("DetailView", sheet);
  // The same rectangle as the list view, so one of the two has to be hidden; the list is the one
  // shown at first.
  detail->Stretch(0, kBottomFree, 0, 142);
  m->detailView = detail->gameObject();
  RectTransform* detailPages = DialogKit::CreateRect("DetailPager", detail);
  detailPages->Stretch();
  detailPages->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
  detailPages->gameObject()->AddComponent<RectMask2D>();
  RectTransform* detailStrip = DialogKit::CreateRect("Content", detailPages);
  detailStrip->SetAnchors({0, 0}, {0, 1});
  detailStrip->SetPivot({0, 0.5f});
  detailStrip->SetSizeDelta({750, 0});
  auto* detailGrid = detailStrip->gameObject()->AddComponent<GridLayoutGroup>();
  // No name line or dots here, so a page takes the view's full height. detailHeight below repeats
  // this sum and must stay equal.
  detailGrid->cellSize = {750, kSheetHeight - 142 - kBottomFree};
  detailGrid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  detailGrid->constraintCount = 1;
  auto* detailPager = detailPages->gameObject()->AddComponent<PageScrollRect>();
  detailPager->content = detailStrip;
  detailPager->viewport = detailPages;
  m->detailPager = detailPager;
  m->detailContent = detailStrip;
  // Made after the pager, as are the arrows, so they draw above the pages and get the clicks.
  RectTransform* backSpot = DialogKit::Place("DetailBackSpot", detail, {0, 1}, {24, 6}, {84, 84});
  Button* back = DialogKit::MakeIconButton(backSpot, "UI/Icons/Left", DialogStyle::kSecondary, 84);
  back->gameObject()->SetName("DetailCloseButton");
  back->onClick.AddListener([self] {
    if (self) self->OnDetailClose();
  });
  RectTransform* prevSpot = DialogKit::Place("PrevSpot", detail, {0, 1}, {24, -170}, {84, 84});
  Button* prev = DialogKit::MakeIconButton(prevSpot, "UI/Icons/Left", DialogStyle::kPrimary, 84);
  prev->gameObject()->SetName("PrevButton");
  RectTransform* nextSpot = DialogKit::Place("NextSpot", detail, {1, 1}, {-24, -170}, {84, 84});
  Button* next = DialogKit::MakeIconButton(nextSpot, "UI/Icons/Right", DialogStyle::kPrimary, 84);
  next->gameObject()->SetName("NextButton");
  // No click listeners are added to the arrows here; the pager is given them as its previous and
  // next buttons.
  detailPager->prevButton = prev;
  detailPager->nextButton = next;
  detailPager->onPageChanged.AddListener([pageOwner](int page) {
    if (pageOwner) pageOwner->OnDetailPage(page);
  });
  detail->gameObject()->SetActive(false);

  const float detailHeight = kSheetHeight - 142 - kBottomFree;
  // Templates are functions that build a new object under the given parent, so a caller gets a
  // fresh one on each call.
  m->avatarNodeTemplate = [](Transform* p) { return BuildNode(p); };
  m->randomButtonTemplate = [](Transform* p) { return BuildRandomButton(p); };
  m->listPageTemplate = [](Transform* p) { return BuildListPage(p); };
  m->avatarDetailTemplate = [detailHeight](Transform* p) { return BuildDetail(p, detailHeight); };
  m->pageIconOnTemplate = [](Transform* p) { return PageDot(p, true); };
  m->pageIconOffTemplate = [](Transform* p) { return PageDot(p, false); };
  Ref<AvatarDialogManager> dots2 = m;
  pager->onPageChanged.AddListener([dots2](int page) {
    if (dots2) dots2->RefreshPageIcons(page);
  });
}

}  // namespace

// Hands over the builder under the scene's name; BuildScene isn't called by this line itself.
void AvatarDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::AvatarDialog), BuildScene);
}

}  // namespace wobu

/*
 * Puts the title screen's best score and start button on two pages each, classic and gravity, and
 * keeps the two strips on the same page. Build wraps the existing classic parts, adds the gravity
 * ones and wires the arrows; it has to fill the pagers before Start uses them. Start opens the
 * page of the saved mode. Arrow presses and page turns of the mode strip all end in OnPageChanged,
 * which saves the mode and brings arrows, best score, padlock and hint into line with it.
 */
#include "modes/ModeContrl.h"

#include "core/StringFormat.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneGate.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/scroll/OnlyPageScrollRect.h"
#include "modes/gravity/GravityModeGuide.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "run/main/MainScreenParts.h"
#include "run/score/ScoreManager.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

const Color kOutline = Color(0.16f, 0.1f, 0.2f, 0.75f);
const Color kClassicGold = Color::FromHex("#FFD166");
const Color kGravityBlue = Color::FromHex("#7FDBFF");

constexpr int kBestId = 10003;
constexpr int kStartId = 10001;
constexpr int kClassicId = 10005;
constexpr int kGravityId = 10006;
constexpr int kGravityHintId = 10605;
constexpr int kLockHintId = 10015;

// The mode pages: the best row where the title screen always had it, the mode's name under it.
constexpr float kModePageWidth = 480.0f;
constexpr float kModePageHeight = 120.0f;
constexpr float kBestRowHeight = 72.0f;
constexpr float kLift = 14.0f;
constexpr float kArrowDiameter = 84.0f;
// 240 + 42 + 8 = 290 from the middle, which leaves a gap of 8 between the page's edge and the
// arrow.
constexpr float kArrowX = kModePageWidth * 0.5f + kArrowDiameter * 0.5f + 8.0f;

// A window over a strip of pages, in `page`'s place, with `page` as its first page; returns the
// pager (its content gets the second page from the caller).
OnlyPageScrollRect* Wrap(RectTransform* page, const std::string& name, Vector2 pageSize, Vector2 position) {
  // Parent, anchors and sibling index are read from `page` while it is still in its old place;
  // SetParent further down takes it away from there.
  RectTransform* view = DialogKit::CreateRect(name, page->parent());
  view->SetAnchors(page->anchorMin(), page->anchorMax());
  view->SetPivot({0.5f, 0.5f});
  view->SetAnchoredPosition(position);
  view->SetSizeDelta(pageSize);
  view->SetSiblingIndex(page->GetSiblingIndex());
  // Clips the strip to one page, so the neighbouring page stays hidden until it is turned to.
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = DialogKit::CreateRect("Content", view);
  // Fixed to the window's left edge and stretched over its height, so the 0 in the size below
  // means "as high as the window", while the width holds two pages (960 for pages of 480).
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  content->SetSizeDelta({pageSize.x * 2.0f, 0});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  // One row of cells of a page's size sets the children side by side in child order, which makes
  // that order the page number.
  grid->cellSize = pageSize;
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  // Has to be the content's first child to be page 0; whatever AddPage adds next becomes page 1.
  page->SetParent(content, false);
  auto* pager = view->gameObject()->AddComponent<OnlyPageScrollRect>();
  pager->content = content;
  // Known before the pager starts, so the screen can open on the gravity page at once.
  pager->pageWidth = pageSize.x;
  return pager;
}

RectTransform* AddPage(OnlyPageScrollRect* pager, const std::string& name) {
  return DialogKit::CreateRect(name, pager->content.Get());
}

// "Best 123" centred, however long either part is.
Text* BestRow(RectTransform* page, const std::string& name) {
  RectTransform* best = RunUi::Rect(name, page, {0.5f, 1}, {0, -kBestRowHeight * 0.5f}, {kModePageWidth, kBestRowHeight});
  auto* row = best->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // The group gives each text its own preferred width and does not stretch it, so label and number
  // stay together in the middle as the number grows.
  row->childAlignment = TextAnchor::MiddleCenter;
  row->spacing = 18;
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = true;
  RunUi::Label("BestLabel", best, {0.5f, 0.5f}, {0, 0}, {200, 72}, RunWords::UI(kBestId, "Best"), 44, kClassicGold, true,
               4.0f, kOutline);
  Text* number = RunUi::Label("BestNumber", best, {0.5f, 0.5f}, {0, 0}, {200, 72}, "0", 48, Color::white(), true, 4.0f,
                              kOutline);
  // Keeps both texts on one line even when they are wider than their boxes; `true` takes in
  // inactive ones.
  for (Text* t : best->gameObject()->GetComponentsInChildren<Text>(true))
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  return number;
}

Text* ModeName(RectTransform* page, const std::string& words, Color color) {
  Text* name = RunUi::Label("ModeName", page, {0.5f, 0}, {0, 24}, {kModePageWidth, 48}, words, 36, color, true, 4.0f,
                            kOutline);
  // Longer translations shrink, down to size 22, to stay within the page's width.
  name->resizeTextForBestFit = true;
  name->resizeTextMinSize = 22;
  name->resizeTextMaxSize = 36;
  return name;
}

Button* Arrow(Transform* parent, const std::string& name, Vector2 at, bool back, Color color) {
  // The button gets a spot of its own because OnPageChanged hides an arrow by switching off the
  // button's parent.
  RectTransform* spot = RunUi::Rect(name + "Spot", parent, {0.5f, 1}, at, {kArrowDiameter, kArrowDiameter});
  Button* button = DialogKit::MakeIconButton(spot, "UI/Icons/Next", color, kArrowDiameter);
  button->gameObject()->SetName(name);
  // The back arrow is the "next" icon mirrored in x; only the icon is flipped, not the button
  // around it.
  if (back)
    if (Transform* icon = button->transform()->Find("Face/Icon")) icon->SetLocalScale({-1, 1, 1});
  return button;
}

}  // namespace

ModeContrl::Mode ModeContrl::ModeValue() {
  // Any stored number other than gravity's, or none at all, reads as classic.
  return HuvrenUtils::GetInt(GameManager::ModeValueKey, 0) == static_cast<int>(Mode::Gravity) ? Mode::Gravity : Mode::Classic;
}

void ModeContrl::SetModeValue(Mode mode) { HuvrenUtils::SetInt(GameManager::ModeValueKey, static_cast<int>(mode)); }

ModeContrl* ModeContrl::Find() {
  for (ModeContrl* m : GameObject::FindObjectsOfType<ModeContrl>(true)) return m;
  return nullptr;
}

ModeContrl* ModeContrl::Build(MainScreenContext& context) {
  // Nothing has been changed at this point, so on null the title screen keeps its single classic
  // page; callers must expect null.
  if (!context.modePage || !context.startPage || !SceneGate::IsRegistered(GameScenes::Gravity)) return nullptr;
  GameManager* gm = context.manager;
  Ref<GameManager> manager = gm;

  // ---- The mode pages: classic (the title's best row), gravity ----
  RectTransform* classicPage = context.modePage;
  // Read before Wrap moves the page. The window's centre lands at bestAt.y + 14 + 36 - 60, that is
  // 10 lower, and its top edge 50 above the old point; the best row's centre, 36 under that edge,
  // ends up 14 higher than before.
  const Vector2 bestAt = classicPage->anchoredPosition();
  // The best row a little above where it was; the mode's name goes under it, clear of the start.
  const Vector2 modeAt = {bestAt.x, bestAt.y + kLift + kBestRowHeight * 0.5f - kModePageHeight * 0.5f};
  OnlyPageScrollRect* modePager = Wrap(classicPage, "ModePager", {kModePageWidth, kModePageHeight}, modeAt);
  if (Transform* best = classicPage->Find("HighScore")) {
    auto* row = static_cast<RectTransform*>(best);
    // The same anchor and offset as in BestRow, so the score does not jump in height when the page
    // turns.
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetAnchoredPosition({0, -kBestRowHeight * 0.5f});
  }
  ModeName(classicPage, RunWords::UI(kClassicId, "Classic"), kClassicGold);
  RectTransform* gravityPage = AddPage(modePager, "GravityModePage");
  Text* gravityBest = BestRow(gravityPage, "GravityHighScore");
  ModeName(gravityPage, RunWords::UI(kGravityId, "Gravity"), kGravityBlue);

  // The arrows hang on the pager's parent, outside the mask, so they neither get clipped nor move
  // with the pages.
  Transform* title = modePager->transform()->parent();
  const float arrowY = modeAt.y;
  Button* next = Arrow(title, "ModeNextButton", {kArrowX, arrowY}, false, DialogStyle::kAccent);
  Button* prev = Arrow(title, "ModePrevButton", {-kArrowX, arrowY}, true, DialogStyle::kSecondary);

  // ---- The start pages: classic (the title's start), gravity ----
  RectTransform* classicStart = context.startPage;
  OnlyPageScrollRect* startPager =
      Wrap(classicStart, "StartPager", classicStart->sizeDelta(), classicStart->anchoredPosition());
  RectTransform* gravityStart = AddPage(startPager, "GravityStartPage");
  RectTransform* startSpot = DialogKit::Place("StartSpot", gravityStart, {0.5f, 1}, {0, -38}, {380, 140});
  Button* start = DialogKit::MakeButton(startSpot, RunWords::UI(kStartId, "Start"), DialogKit::ButtonStyle::Primary,
                                        {380, 140}, "GravityStartButton");
  // The listener does not ask whether the mode is open; it passes every press on to the manager,
  // if that still exists.
  start->onClick.AddListener([manager] {
    if (manager) manager->OnTransitionGravity();
  });
  // A padlock at the button's end while the mode is closed.
  RectTransform* lockSpot = DialogKit::Place("Lock", startSpot, {1, 0.5f}, {-34, 6}, {60, 60});
  Image* lock = lockSpot->gameObject()->AddComponent<Image>();
  lock->SetSprite(Resources::LoadSprite("UI/Icons/Lock"));
  lock->preserveAspect = true;
  // The padlock lies over the button's end and must let presses through to it.
  lock->raycastTarget = false;
  Text* hint = RunUi::Label("Hint", gravityStart, {0.5f, 1}, {0, -222}, {600, 60}, "", 34, Color::white(), true, 3.0f,
                            kOutline);
  hint->resizeTextForBestFit = true;
  hint->resizeTextMinSize = 22;
  hint->resizeTextMaxSize = 34;

  // Sits on the mode pager's own object, so it lives and dies with that strip.
  auto* contrl = modePager->gameObject()->AddComponent<ModeContrl>();
  contrl->modePager = modePager;
  contrl->startPager = startPager;
  contrl->gravityButton = next;
  contrl->classicButton = prev;
  contrl->gravityHint = hint;
  contrl->gravityStartButton = start;
  contrl->gravityLock = lockSpot->gameObject();
  // Without a manager this stays an empty Ref, which OnPageChanged tests before showing a score.
  contrl->scoreManager = gm ? gm->scoreManager : Ref<ScoreManager>();
  if (contrl->scoreManager) contrl->scoreManager->gravityHighScoreText = gravityBest;
  // Writes the saved best at once, so the page does not show BestRow's "0" until the score manager
  // next writes to it.
  gravityBest->SetText(std::to_string(GameDataManager::GameData().gravityHighScore));
  Ref<ModeContrl> self = contrl;
  next->onClick.AddListener([self] {
    if (self) self->OnGravity();
  });
  prev->onClick.AddListener([self] {
    if (self) self->OnClassic();
  });

  // ---- The guide that walks a player to the gravity start ----
  if (context.overlay) {
    // Built last, because it needs the finished arrow and start button to point at.
    GravityModeGuide* guide = GravityModeGuide::Build(context.overlay, next, start);
    if (gm) gm->gravityModeGuide = guide->gameObject();
  }
  return contrl;
}

void ModeContrl::Start() {
  Ref<ModeContrl> self = this;
  if (modePager)
    modePager->onPageChanged.AddListener([self](int page) {
      if (self) self->OnPageChanged(page);
    });
  // The listener is in place before this first jump, which also sets up arrows, score and lock for
  // the opening page.
  if (ModeValue() == Mode::Gravity) JumpTo(1);
  else JumpTo(0);
}

void ModeContrl::OnGravity() { JumpTo(1); }

void ModeContrl::OnClassic() { JumpTo(0); }

// Without a pager the classic page is assumed.
int ModeContrl::Page() const { return modePager ? modePager->prevPageIndexLate : 0; }

void ModeContrl::JumpTo(int page) {
  if (modePager) modePager->ImmediateChangePage(page);
  if (startPager) startPager->ImmediateChangePage(page);
  // Called directly, so the screen is brought up to date even if the pager already stood on this
  // page and has no change to report.
  OnPageChanged(page);
}

void ModeContrl::OnPageChanged(int page) {
  // Any other index changes nothing, so only the two known modes can be saved.
  if (page != 0 && page != 1) return;
  const bool gravity = page == 1;
  // Both pagers show the same page, whichever of them was turned.
  if (startPager && startPager->prevPageIndexLate != page) startPager->ImmediateChangePage(page);
  // Only the arrow that leads to the other page is shown.
  if (gravityButton) gravityButton->transform()->parent()->gameObject()->SetActive(!gravity);
  if (classicButton) classicButton->transform()->parent()->gameObject()->SetActive(gravity);
  // Saved at every turn; Start reads it back to open the title on the same mode.
  SetModeValue(gravity ? Mode::Gravity : Mode::Classic);
  const GameData& data = GameDataManager::GameData();
  if (scoreManager) {
    // A classic best of 0 hides the row, while gravity's best is shown even at 0.
    if (gravity || data.highScore > 0) scoreManager->ShowHighScore(gravity);
    else scoreManager->HideHighScore();
  }
  if (!gravity) return;
  // Asked anew each time the gravity page is shown, so a mode opened in the meantime loses its
  // padlock at the next turn to it.
  const bool open = GravityModeManager::IsOpen();
  if (gravityLock) gravityLock->SetActive(!open);
  if (gravityHint) {
    // Used only in the closed text: a score of 500 gives "Best 500 to unlock".
    const int score = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::GravityOpenScore);
    gravityHint->SetText(open ? RunWords::UI(kGravityHintId, "Blocks fall! Keep your tower standing.")
                              : Format(RunWords::UI(kLockHintId, "Best {0} to unlock"), score));
  }
  // Counts showings of the page, not starts, and only while the mode is open.
  if (open) HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Gravity", "impression");
}

}  // namespace wobu

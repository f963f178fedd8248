/*
 * Builds the mission select dialog and runs it from opening to exit. ShowDialog parks the caller's
 * callback in the local cache and loads the scene; BuildScene makes the widgets, and Start fills
 * in the pages from the mission list. Page turns come back through OnPageArrived, which updates
 * currentPage and has OnPageChanged redraw the name, reward and gauge. There are two ways out: a
 * stage choice ends in OnHided, which calls the cached callback with the stage, while GoHome loads
 * the main scene without calling it. The flags isHiding and chosen_ keep one way out from starting
 * after the other.
 */
#include "modes/mission/MissionSelectDialogManager.h"

#include <algorithm>
#include <cmath>

#include "collection/AvatarDataAssets.h"
#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "core/TransformExtensions.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "data/tables/MissionData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Time.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/scroll/OnlyPageScrollRect.h"
#include "modes/ModeGauge.h"
#include "modes/mission/MissionManager.h"
#include "modes/mission/MissionNode.h"
#include "modes/mission/ModeDialogs.h"
#include "run/controller/RunUi.h"
#include "run/controller/RunWords.h"
#include "run/widgets/GaugeX.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {

// Start points this at the newest dialog, and Current() hands it out to code that has no pointer
// of its own.
Ref<MissionSelectDialogManager> current;

constexpr float kNode = 88.0f;
constexpr float kNodeStep = 104.0f;
constexpr float kRowStep = 112.0f;
constexpr float kViewTop = 318.0f;
constexpr float kViewHeight = 250.0f;
constexpr float kArrow = 64.0f;
constexpr float kPanelHeight = 800.0f;
const Color kGaugeBack = Color::FromHex("#E6DDF3");
const Color kCleared = Color::FromHex("#7BD389");

// Looks in the list of avatars already shown to the player, not at cleared stages, so a won avatar
// that is yet to be presented still counts as the next reward.
bool Presented(const GameData& data, int id) {
  return std::find(data.avatarIdListShowed.begin(), data.avatarIdListShowed.end(), id) != data.avatarIdListShowed.end();
}

// Without a LanguageManager the name falls back to the id, so mission 3 reads "Mission 3".
std::string MissionName(const MissionData& m) {
  if (LanguageManager::ExistsInstance()) return LanguageManager::Instance()->getWord(m.nameId);
  return "Mission " + std::to_string(m.id);
}

// A stage button: a rounded tile with its number; the lock, tick and gift marks on top.
MissionNode* BuildNode(Transform* page, int index, int stage, int columns) {
  const int col = index % columns;
  const int row = index / columns;
  // Centres the columns on the page: with 5 of them, columns 0 to 4 land at x -208, -104, 0, 104
  // and 208. Stage 7 has index 6, so column 1 and row 1, at x -104 and y -128.
  const float x = (static_cast<float>(col) - (static_cast<float>(columns) - 1.0f) * 0.5f) * kNodeStep;
  const float y = -16.0f - static_cast<float>(row) * kRowStep;
  RectTransform* spot = DialogKit::Place("Stage" + std::to_string(stage), page, {0.5f, 1.0f}, {x, y}, {kNode, kNode});
  Button* button = DialogKit::MakeButton(spot, "", DialogKit::ButtonStyle::Primary, {kNode, kNode}, "StageButton");
  auto* node = spot->gameObject()->AddComponent<MissionNode>();
  node->button = button;
  node->stageText = RunUi::Label("Number", button->transform(), {0.5f, 0.5f}, {0, 4}, {90, 70}, "", 44, Color::white(),
                                 true, 4.0f, DialogStyle::kLabelOutline);
  Image* lock = RunUi::Panel("Lock", spot, {0.5f, 0.5f}, {0, 0}, {kNode, kNode}, Color(0.2f, 0.16f, 0.3f, 0.72f));
  // A padlock: the shackle (a ring) over the body.
  Image* shackle = RunUi::Panel("Shackle", lock->transform(), {0.5f, 0.5f}, {0, 10}, {34, 34}, Color::white(), false);
  shackle->SetSprite(RunUi::DiscSprite());
  // An 18-wide dark disc over the 34-wide white one leaves a white ring 8 wide.
  Image* hole = RunUi::Panel("Hole", shackle->transform(), {0.5f, 0.5f}, {0, 0}, {18, 18}, Color(0.32f, 0.28f, 0.42f), false);
  hole->SetSprite(RunUi::DiscSprite());
  RunUi::Panel("Body", lock->transform(), {0.5f, 0.5f}, {0, -10}, {44, 32}, Color::white());
  node->lockObject = lock->gameObject();
  Image* cleared = RunUi::Panel("Cleared", spot, {1.0f, 0.0f}, {-12, 12}, {40, 40}, kCleared, false);
  cleared->SetSprite(RunUi::DiscSprite());
  RunUi::Label("Tick", cleared->transform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, "\xE2\x9C\x93", 28, Color::white());
  node->clearedObject = cleared->gameObject();
  Image* reward = RunUi::Panel("Reward", spot, {1.0f, 1.0f}, {-10, -10}, {40, 40}, DialogStyle::kAccent, false);
  reward->SetSprite(RunUi::DiscSprite());
  RunUi::Label("Gift", reward->transform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, "\xE2\x98\x85", 26, Color::white());
  node->rewardObject = reward->gameObject();
  return node;
}

// A round arrow button at a side of the stage grid; the left one points back.
Button* Arrow(RectTransform* panel, float x, float y, bool back, Color color, const std::string& name) {
  Button* button = DialogKit::MakeIconButton(panel, "UI/Icons/Next", color, kArrow);
  auto* rect = static_cast<RectTransform*>(button->transform());
  const float side = back ? 0.0f : 1.0f;
  // Both anchors sit on the same top corner of the panel, so x counts from that side: a positive x
  // moves the left arrow inwards, a negative x the right one.
  rect->SetAnchors({side, 1.0f}, {side, 1.0f});
  rect->SetAnchoredPosition({x, y});
  rect->gameObject()->SetName(name);
  // One icon serves both directions; the negative x scale mirrors it for the way back.
  if (back)
    if (Transform* icon = rect->Find("Face/Icon")) icon->SetLocalScale({-1, 1, 1});
  return button;
}

void BuildScene(Scene&) {
  DialogFrame f = DialogKit::BuildDialog("MissionSelectDialog", DialogStyle::kDialogOrder, {680, kPanelHeight});
  auto* manager = f.root->AddComponent<MissionSelectDialogManager>();
  manager->dialogAnimator = f.animator;
  // The listeners below hold this Ref and test it before use, so a call that comes after the
  // dialog is gone does nothing.
  Ref<MissionSelectDialogManager> self = manager;
  RectTransform* panel = f.panel;
  // A little below the middle: the girl stands on her table above it (see MissionManager).
  panel->SetAnchoredPosition({0, -50});

  // The mission's name and its next reward with the gauge towards it.
  RectTransform* name = DialogKit::Place("MissionName", panel, {0.5f, 1.0f}, {0, -44}, {600, 84});
  manager->missionNameText = DialogKit::Label(name, "", DialogStyle::kTitleSize, DialogStyle::kInk, TextAnchor::MiddleCenter,
                                              FontFace::Bold);
  manager->missionNameText->resizeTextForBestFit = true;
  manager->missionNameText->resizeTextMinSize = 36;
  manager->missionNameText->resizeTextMaxSize = DialogStyle::kTitleSize;
  manager->missionNameObject = name->gameObject();
  RectTransform* reward = DialogKit::Place("Reward", panel, {0.5f, 1.0f}, {0, -138}, {600, 160});
  manager->rewardObject = reward->gameObject();
  Image* iconBack = RunUi::Panel("IconBack", reward, {0.0f, 0.5f}, {80, 0}, {150, 150}, Color::FromHex("#F3ECFF"));
  manager->rewardIconPivot = static_cast<RectTransform*>(iconBack->transform());
  RectTransform* next = DialogKit::Place("NextReward", reward, {0.0f, 0.5f}, {180, 32}, {400, 56});
  Text* nextWords = DialogKit::Label(next, RunWords::UI(10606, "Next reward"), 32, DialogStyle::kInkSoft,
                                     TextAnchor::MiddleLeft, FontFace::Bold);
  nextWords->resizeTextForBestFit = true;
  nextWords->resizeTextMinSize = 22;
  nextWords->resizeTextMaxSize = 32;
  ModeGauge gauge = ModeGauge::Build("Gauge", reward, {0.0f, 0.5f}, {380, -28}, {400, 36}, kGaugeBack, DialogStyle::kAccent);
  manager->gaugeObject = gauge.track->gameObject();
  manager->gauge = gauge.gauge;
  // Over the reward area on the coming-soon page.
  Image* curtain = RunUi::Panel("Curtain", panel, {0.5f, 1.0f}, {0, -138}, {600, 160}, Color::FromHex("#F3ECFF"));
  RectTransform* soon = DialogKit::Place("Soon", curtain->transform(), {0.5f, 0.5f}, {0, 0}, {560, 140});
  Text* soonWords = DialogKit::Label(soon, RunWords::UI(10007, "Mission"), 56, DialogStyle::kInk, TextAnchor::MiddleCenter,
                                     FontFace::Bold);
  soonWords->resizeTextForBestFit = true;
  soonWords->resizeTextMinSize = 32;
  soonWords->resizeTextMaxSize = 56;
  // The curtain has the same place and size as the reward area, so OnPageChanged can swap them,
  // turning one on and the other off.
  manager->curtainObject = curtain->gameObject();
  curtain->gameObject()->SetActive(false);

  // The pages side by side in a window that shows one; the arrows turn them.
  RectTransform* view = DialogKit::Place("Viewport", panel, {0.5f, 1.0f}, {0, -kViewTop},
                                         {MissionSelectDialogManager::kPageWidth, kViewHeight});
  view->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = DialogKit::CreateRect("Content", view);
  // Anchored to the viewport's left edge, stretched over its height and with its pivot on the
  // left, the strip grows to the right when BuildPages sets its width.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  // A cell is as large as the viewport and there is a single row, so page p begins p * 520 units
  // from the strip's left edge. The width set in BuildPages relies on the same kPageWidth.
  grid->cellSize = {MissionSelectDialogManager::kPageWidth, kViewHeight};
  grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->constraintCount = 1;
  manager->content = content;
  auto* pages = view->gameObject()->AddComponent<OnlyPageScrollRect>();
  pages->content = content;
  pages->duration = 0.25f;
  // Half-way down the viewport: -318 - 125 = -443 from the panel's top.
  const float arrowY = -kViewTop - kViewHeight * 0.5f;
  Button* prev = Arrow(panel, 8 + kArrow * 0.5f, arrowY, true, DialogStyle::kSecondary, "PrevButton");
  Button* nextButton = Arrow(panel, -8 - kArrow * 0.5f, arrowY, false, DialogStyle::kAccent, "NextButton");
  pages->prevButton = prev;
  pages->nextButton = nextButton;
  pages->onPageChanged.AddListener([self](int page) {
    if (self) self->OnPageArrived(page);
  });
  manager->pages = pages;
  manager->nextButton = nextButton->gameObject();
  manager->prevButton = prev->gameObject();
  manager->pageIconRow = DialogKit::Place("PageIcons", panel, {0.5f, 1.0f}, {0, -kViewTop - kViewHeight - 10}, {600, 40});

  RectTransform* row = DialogKit::ButtonRow(panel);
  Button* home = DialogKit::MakeButton(row, RunWords::UI(10107, "Home"), DialogKit::ButtonStyle::Secondary, {300, 104},
                                       "CloseButton");
  home->onClick.AddListener([self] {
    if (self) self->OnHide();
  });
}

}  // namespace

void MissionSelectDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildScene); }

MissionSelectDialogManager* MissionSelectDialogManager::Current() { return current.Get(); }

// The dialog does not exist yet when the caller asks for it, so the callback waits in the local
// cache under CallbackTag until OnHided fetches it. It is saved before the load is requested, so
// it is there however soon the dialog opens.
void MissionSelectDialogManager::ShowDialog(std::function<void(int)> callback) {
  LocalCacheManager::Save<std::function<void(int)>>(CallbackTag, std::move(callback));
  DialogManager::ShowDialog([] { ModeDialogs::Load(GameScenes::MissionSelectDialog, SceneName); });
}

float MissionSelectDialogManager::GaugeFor(const MissionData& m, const GameData& data) {
  if (data.CheckMissionCleared(m.id, m.maxStage)) return 1.0f;
  // At least 1, because h is the divisor below.
  const int h = std::max(1, m.HalfStage());
  // The first gap ends the count: with stages 1, 2 and 4 cleared, c is 2.
  int c = 0;
  while (c + 1 < m.maxStage && data.CheckMissionCleared(m.id, c + 1)) ++c;
  // The gauge has two legs. With a half of 5 and 10 stages, c = 3 gives 3/5 = 0.6 towards the
  // avatar; once the avatar has been presented the count starts from the half, so c = 7 gives (7 -
  // 5)/5 = 0.4 towards the background. The clamp turns c = 3 on the second leg into 0 instead of
  // -0.4, and c = 7 on the first leg into 1 instead of 1.4. The Presented test matters if both
  // rewards share an id.
  const bool avatarAhead = NextRewardId(m, data) == m.rewardAvatarId && !Presented(data, m.rewardAvatarId);
  const float g = avatarAhead ? static_cast<float>(c) / h : static_cast<float>(c - h) / h;
  return std::clamp(g, 0.0f, 1.0f);
}

int MissionSelectDialogManager::NextRewardId(const MissionData& m, const GameData& data) {
  return Presented(data, m.rewardAvatarId) ? m.rewardBackgroundId : m.rewardAvatarId;
}

void MissionSelectDialogManager::Start() {
  DialogManagerParent::Start();
  current = this;
  // The page is remembered when a stage is chosen and forgotten on the way home, so the dialog
  // reopens on the mission just played, or else on page 0.
  currentPage = LocalCacheManager::Load<int>(MissionPageTag, 0);
  if (gauge) gauge->Initialize(0.0f);
  // The list must be filled before the pages are built and before the clamp, since PageCount() is
  // taken from it; the dots in turn need the clamped page.
  missions = MissionManager::Missions();
  BuildPages();
  // With 3 missions the pages run from 0 to 3, so a remembered 5 becomes 3.
  currentPage = std::clamp(currentPage, 0, PageCount() - 1);
  RebuildPageIcons();
  Ref<MissionSelectDialogManager> self = this;
  // The page view is moved one frame later and without animation. The direct OnPageChanged call
  // below fills in the details right away, so they need not wait for that frame. The delayed call
  // repeats the refresh, but leaves the dots alone as long as the page is the same.
  BehaviourExtensions::CallWaitForOneFrame(this, [self] {
    if (self) self->ChangePage(self->currentPage, false);
  });
  OnPageChanged(currentPage);
  if (BackButtonManager::ExistsInstance()) {
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->GoHome();
    });
  }
}

// Rebuilds from nothing: the old pages and the references to their buttons are dropped together. A
// page's place among the children is its page index, which is why the coming-soon page is added
// after the missions.
void MissionSelectDialogManager::BuildPages() {
  TransformExtensions::DestroyAllChildrens(content.Get());
  nodes.clear();
  const GameData& data = GameDataManager::GameData();
  Ref<MissionSelectDialogManager> self = this;
  for (size_t i = 0; i < missions.size(); ++i) {
    const MissionData& m = *missions[i];
    RectTransform* page = DialogKit::CreateRect("Page" + std::to_string(m.id), content.Get());
    for (int s = 1; s <= m.maxStage; ++s) {
      MissionNode* node = BuildNode(page, s - 1, s, 5);
      const bool locked = !MissionManager::IsStageOpen(m, s);
      // With 10 stages and HalfStage() at 5, stages 5 and 10 carry the mark, the same two points
      // at which the legs in GaugeFor end.
      const bool reward = s == m.HalfStage() || s == m.maxStage;
      const int pageIndex = static_cast<int>(i);
      // A button of a page sliding in waits until its page is there.
      node->Initialize(s, locked, data.CheckMissionCleared(m.id, s), reward, [self, pageIndex](int stage) {
        if (self && self->currentPage == pageIndex) self->OnStageSelected(stage);
      });
      nodes.emplace_back(node);
    }
  }
  RectTransform* soon = DialogKit::CreateRect("ComingSoon", content.Get());
  RectTransform* words = DialogKit::Place("Words", soon, {0.5f, 0.5f}, {0, 0}, {kPageWidth - 2 * DialogStyle::kPadding, 200});
  Text* soonWords = DialogKit::Label(words, RunWords::UI(10502, "Coming soon"), 52, DialogStyle::kInkSoft,
                                     TextAnchor::MiddleCenter, FontFace::Bold);
  soonWords->resizeTextForBestFit = true;
  soonWords->resizeTextMinSize = 30;
  soonWords->resizeTextMaxSize = 52;
  // One page width for each mission and one for the coming-soon page: 3 missions make 4 * 520 =
  // 2080. The height of 0 adds nothing to the stretched anchors, so the strip stays as tall as the
  // viewport.
  content->SetSizeDelta({static_cast<float>(PageCount()) * kPageWidth, 0});
}

void MissionSelectDialogManager::RebuildPageIcons() {
  if (!pageIconRow) return;
  TransformExtensions::DestroyAllChildrens(pageIconRow.Get());
  // Old dots are already gone at this point, so a single page ends up with none.
  if (PageCount() < 2) return;
  const float step = 34.0f;
  for (int p = 0; p < PageCount(); ++p) {
    // Centres the row: 4 pages put the dots at x -51, -17, 17 and 51.
    const float x = (static_cast<float>(p) - (static_cast<float>(PageCount()) - 1.0f) * 0.5f) * step;
    const bool on = p == currentPage;
    Image* dot = RunUi::Panel(on ? "IconOn" : "IconOff", pageIconRow.Get(), {0.5f, 0.5f}, {x, 0},
                              on ? Vector2{24, 24} : Vector2{18, 18}, on ? DialogStyle::kAccent : DialogStyle::kSecondary,
                              false);
    dot->SetSprite(RunUi::DiscSprite());
  }
}

// The clamp turns a step past either end into a turn to the end page, so OnNext and OnPrev need no
// check of their own. An animated turn leaves currentPage as it is until the page view reports its
// arrival; an immediate one calls OnPageArrived itself. Without a page view, an animated request
// is handled as an immediate one.
void MissionSelectDialogManager::ChangePage(int page, bool animate) {
  page = std::clamp(page, 0, PageCount() - 1);
  if (animate && pages) {
    pages->ChangePage(page);  // the page view tells when it is there
    return;
  }
  if (pages) pages->ImmediateChangePage(page);
  OnPageArrived(page);
}

void MissionSelectDialogManager::OnNext() { ChangePage(currentPage + 1, true); }
void MissionSelectDialogManager::OnPrev() { ChangePage(currentPage - 1, true); }

void MissionSelectDialogManager::OnPageArrived(int page) {
  // Must be compared before currentPage is overwritten. The dots are rebuilt on a real change,
  // while the page's details are refreshed in either case.
  const bool changed = page != currentPage;
  currentPage = page;
  if (changed) RebuildPageIcons();
  OnPageChanged(page);
}

void MissionSelectDialogManager::OnPageChanged(int page) {
  // The coming-soon page has no entry in missions, so it must leave before the list is indexed. It
  // does not call the MissionManager, which keeps the mission it was last given.
  if (!IsMissionPage(page)) {
    if (curtainObject) curtainObject->SetActive(true);
    if (rewardObject) rewardObject->SetActive(false);
    if (missionNameObject) missionNameObject->SetActive(false);
    if (gaugeObject) gaugeObject->SetActive(false);
    nextHighlighted = false;
    return;
  }
  const MissionData& m = *missions[static_cast<size_t>(page)];
  if (MissionManager::ExistsInstance()) MissionManager::Instance()->ChangeMission(m);
  const GameData& data = GameDataManager::GameData();
  const int rewardId = NextRewardId(m, data);
  if (rewardIconPivot) {
    // The pivot is reused from page to page, so the old icon goes first or icons would pile up. If
    // the reward id has no row, the frame stays empty.
    TransformExtensions::DestroyAllChildrens(rewardIconPivot.Get());
    if (auto row = AvatarDataAssets::Find(rewardId)) {
      Image* icon = RunUi::Panel("Icon", rewardIconPivot.Get(), {0.5f, 0.5f}, {0, 0}, {130, 130}, Color::white(), false);
      icon->preserveAspect = true;
      if (auto sprite = AvatarDataAssets::GetIcon(*row)) icon->SetSprite(sprite);
      // An avatar still to be won shows as a silhouette.
      const bool silhouette = rewardId == m.rewardAvatarId && !data.CheckMissionCleared(m.id, m.maxStage);
      if (silhouette) {
        icon->SetColor(Color(0.22f, 0.18f, 0.32f));
        RunUi::Label("Unknown", icon->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120}, "?", 80, Color::white(), true, 4.0f,
                     DialogStyle::kLabelOutline);
      }
    }
  }
  if (gauge) gauge->Initialize(GaugeFor(m, data));
  if (curtainObject) curtainObject->SetActive(false);
  if (rewardObject) rewardObject->SetActive(true);
  if (missionNameObject) missionNameObject->SetActive(true);
  if (gaugeObject) gaugeObject->SetActive(true);
  if (missionNameText) missionNameText->SetText(MissionName(m));
  nextHighlighted = false;
  // A later mission whose stage 1 is uncleared lights the arrow. On the last mission's page the
  // loop has nothing to check, so the arrow stays at rest.
  for (size_t i = static_cast<size_t>(page) + 1; i < missions.size(); ++i)
    if (!data.CheckMissionCleared(missions[i]->id, 1)) nextHighlighted = true;
}

void MissionSelectDialogManager::Update() {
  // The glow of the next-page arrow: a slow pulse in real time.
  if (!nextButton) return;
  // The sine advances 6 radians a second, about one beat every 1.05 seconds, and the scale swings
  // between 0.92 and 1.08. Without the highlight the scale is set back to exactly 1, which also
  // ends a pulse left half-way.
  const float s = nextHighlighted ? 1.0f + 0.08f * std::sin(static_cast<float>(Time::realtimeSinceStartup()) * 6.0f) : 1.0f;
  nextButton->transform()->SetLocalScale({s, s, 1.0f});
}

void MissionSelectDialogManager::OnStageSelected(int stage) {
  if (isHiding || chosen_ || !IsMissionPage(currentPage)) return;
  // Set before the rest, so that a second tap or the close button finds the dialog spent during
  // the frame before the callback runs.
  chosen_ = true;
  const MissionData& m = *missions[static_cast<size_t>(currentPage)];
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "challenge_" + std::to_string(m.id) + "_" + std::to_string(stage),
                                      "enter");
  // OnHided copies this value, so it has to be in place before that call.
  selectStage = stage;
  LocalCacheManager::Save<int>(MissionPageTag, currentPage);
  // The entry meant here is the GoHome action from Start, which must not stay behind once a stage
  // has been chosen.
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyOneAction();
  // No closing motion: the stage starts at once.
  gameObject()->SetActive(false);
  OnHided();
}

// The close button takes the same way as the back key: Start registered GoHome as the back action,
// so the entry is popped instead of calling GoHome past it. The direct call serves when there is
// no BackButtonManager. isHiding is not set here, because GoHome tests it and would return at
// once.
void MissionSelectDialogManager::OnHide() {
  if (isHiding || chosen_) return;
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction(false);
  else GoHome();
}

// Drops the remembered page, so the next opening starts at page 0, and clears the dialog state
// before the main scene is requested. The cached callback is not called, as no stage was chosen.
void MissionSelectDialogManager::GoHome() {
  if (isHiding || chosen_) return;
  isHiding = true;
  LocalCacheManager::Remove(MissionPageTag);
  DialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

// A plain request to hide is not a stage choice, so it leads home as well and skips the base
// class's closing.
void MissionSelectDialogManager::Hide() { OnHide(); }

void MissionSelectDialogManager::OnHided() {
  // A second call would queue the callback again and start the stage twice.
  if (hided_) return;
  hided_ = true;
  // Copied because the function below runs a frame later and holds no pointer to the dialog.
  const int stage = selectStage;
  // The dialog's object is off; the one-frame wait runs on the scene switcher.
  Component* owner = TransitionManager::ExistsInstance() ? static_cast<Component*>(TransitionManager::Instance()) : this;
  BehaviourExtensions::CallWaitForOneFrame(owner, [stage] {
    DialogManager::HideDialog();
    // The callback is fetched into a local before the unload is requested and called last, so it
    // does not depend on the dialog still being there. With nothing cached it is null and is
    // skipped.
    const auto callback = LocalCacheManager::Load<std::function<void(int)>>(CallbackTag, nullptr);
    ModeDialogs::Unload(GameScenes::MissionSelectDialog, SceneName);
    if (callback) callback(stage);
  });
}

}  // namespace wobu

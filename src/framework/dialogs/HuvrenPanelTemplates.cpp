/*
 * Builds three panels in code and registers each builder under the path its component loads it by.
 * Each builder makes a dialog frame under the given root, adds the controller to that root, fills
 * the panel and ties the buttons to the controller's methods. The leaderboard's name and score
 * stay empty here, and its controller fills them in its Start.
 */
#include "framework/dialogs/HuvrenPanelTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "framework/widgets/UiWords.h"
#include "framework/dialogs/LeaderboardBoard.h"
#include "services/leaderboard/GameCenterPanel.h"
#include "services/leaderboard/SocialPlatform.h"
#include "services/links/ReviewView.h"

namespace wobu {
namespace {

constexpr int kRankingId = 10011;
constexpr int kSignInId = 10909;
constexpr int kCloseId = 10314;
constexpr int kReviewId = 10906;
constexpr int kRateId = 10907;
constexpr int kLaterId = 10908;
constexpr int kNoScoresId = 10916;

void BuildGameCenterPanel(GameObject& root) {
  DialogFrame f = DialogKit::BuildDialog("GameCenterPanel", DialogStyle::kPopViewOrder - 10,
                                         {DialogStyle::kPanelWidth, 470}, root.transform());
  // The controller sits on the root that was passed in, not on the frame built below it, so it is
  // handed the animator explicitly.
  auto* panel = root.AddComponent<GameCenterPanel>();
  panel->animator = f.animator;
  DialogKit::IconBadge(f.panel, "UI/Icons/Trophy", DialogStyle::kAccent);
  DialogKit::Title(f.panel, UiWords::Get(kRankingId), 92);
  DialogKit::Body(f.panel, UiWords::Get(kSignInId), 180, 176);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  // There is one button only, and a negative width is measured against the anchored span: the row
  // comes out 260 units narrower than that span.
  row->SetSizeDelta({-260, DialogStyle::kButtonHeight});
  // The click handler keeps a Ref and tests it, so a click after the panel is gone does nothing.
  Ref<GameCenterPanel> self = panel;
  DialogKit::MakeButton(row, UiWords::Get(kCloseId), DialogKit::ButtonStyle::Primary, {260, 104}, "Close")->onClick.AddListener([self] {
    if (self) self->CloseOnClick();
  });
}

void BuildReviewView(GameObject& root) {
  DialogFrame f = DialogKit::BuildDialog("ReviewView", DialogStyle::kPopViewOrder - 10,
                                         {DialogStyle::kPanelWidth, 500}, root.transform());
  auto* view = root.AddComponent<ReviewView>();
  DialogKit::IconBadge(f.panel, "UI/Icons/Star", DialogStyle::kAccent);
  // Five stars to tap, drawn in a row above the question.
  RectTransform* stars = DialogKit::CreateRect("Stars", f.panel);
  stars->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Anchor and pivot both sit at the top centre, so the position below puts the row's top edge 96
  // units under the panel's.
  stars->SetPivot({0.5f, 1});
  // Five stars of 64 with four gaps of 12 make 368.
  stars->SetSizeDelta({5 * 64 + 4 * 12, 64});
  stars->SetAnchoredPosition({0, -96});
  for (int i = 0; i < 5; ++i) {
    // The step of 76 is a star plus its gap: the offsets run 0, 76, 152, 228, 304, and 304 + 64 =
    // 368 ends at the row's edge. Change the size or the gap and both sums must follow.
    RectTransform* star = DialogKit::Place("Star", stars, {0, 0.5f}, {i * 76.0f, 0}, {64, 64});
    Image* image = star->gameObject()->AddComponent<Image>();
    image->SetSprite(Resources::LoadSprite("UI/Icons/Star"));
    image->SetColor(DialogStyle::kAccent);
    // The stars are only drawn; the answer comes from the two buttons.
    image->raycastTarget = false;
  }
  DialogKit::Body(f.panel, UiWords::Get(kReviewId), 176, 176);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Ref<ReviewView> self = view;
  DialogKit::MakeButton(row, UiWords::Get(kLaterId), DialogKit::ButtonStyle::Secondary, {260, 104}, "Later")->onClick.AddListener([self] {
    if (self) self->OnCancel();
  });
  DialogKit::MakeButton(row, UiWords::Get(kRateId), DialogKit::ButtonStyle::Primary, {260, 104}, "Rate")->onClick.AddListener([self] {
    if (self) self->OnGoReivew();
  });
}

// The platform's board: one entry, the signed-in player's best.
void BuildLeaderboardBoard(GameObject& root) {
  DialogFrame f = DialogKit::BuildDialog("Leaderboard", DialogStyle::kPopViewOrder - 20,
                                         {DialogStyle::kPanelWidth, 560}, root.transform());
  auto* board = root.AddComponent<LeaderboardBoard>();
  board->animator = f.animator;
  DialogKit::IconBadge(f.panel, "UI/Icons/Trophy", DialogStyle::kAccent);
  DialogKit::Title(f.panel, UiWords::Get(kRankingId), 92);
  // Entry and the NoScores note have the same place and size because LeaderboardBoard::Start shows
  // just one of them.
  RectTransform* entry = DialogKit::Place("Entry", f.panel, {0.5f, 1}, {0, -190}, {DialogStyle::kPanelWidth - 96, 110});
  Image* strip = entry->gameObject()->AddComponent<Image>();
  strip->SetSprite(Resources::LoadSprite("UI/Soft"));
  strip->type = Image::Type::Sliced;
  // Slicing keeps the 30-unit edges at their own size while the middle stretches to the strip's
  // width.
  strip->border = {30, 30, 30, 30};
  strip->SetColor(Color::FromBytes(0xff, 0xf1, 0xd6));
  strip->raycastTarget = false;
  RectTransform* rank = DialogKit::Place("Rank", entry, {0, 0.5f}, {14, 0}, {76, 76});
  Image* medal = rank->gameObject()->AddComponent<Image>();
  medal->SetSprite(Resources::LoadSprite("UI/Badge"));
  medal->SetColor(DialogStyle::kAccent);
  medal->raycastTarget = false;
  RectTransform* rankLabel = DialogKit::CreateRect("Number", rank);
  rankLabel->Stretch();
  // The rank is a fixed text, as the board holds no entry but the player's own.
  DialogKit::Label(rankLabel, "1", 40, Color::white(), TextAnchor::MiddleCenter, FontFace::Bold);
  board->nameText = DialogKit::Label(DialogKit::Place("Name", entry, {0, 0.5f}, {110, 0}, {230, 80}), "", 34,
                                     DialogStyle::kInk, TextAnchor::MiddleLeft, FontFace::Bold);
  board->scoreText = DialogKit::Label(DialogKit::Place("Score", entry, {1, 0.5f}, {-24, 0}, {170, 80}), "", 40,
                                      DialogStyle::kInk, TextAnchor::MiddleRight, FontFace::Bold);
  board->entry = entry->gameObject();
  RectTransform* note = DialogKit::Place("NoScores", f.panel, {0.5f, 1}, {0, -190}, {DialogStyle::kPanelWidth - 96, 110});
  DialogKit::Label(note, UiWords::Get(kNoScoresId), 34, DialogStyle::kInkSoft, TextAnchor::MiddleCenter);
  board->emptyNote = note->gameObject();
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  row->SetSizeDelta({-260, DialogStyle::kButtonHeight});
  Ref<LeaderboardBoard> self = board;
  DialogKit::MakeButton(row, UiWords::Get(kCloseId), DialogKit::ButtonStyle::Primary, {260, 104}, "Close")->onClick.AddListener([self] {
    if (self) self->Close();
  });
}

}  // namespace

void RegisterHuvrenPanelTemplates(TemplateRegistry& templates) {
  // Only the functions are handed over: objects are made and words looked up when a builder runs,
  // not here.
  templates.Register(GameCenterPanel::ResourcePath, BuildGameCenterPanel);
  templates.Register(ReviewView::ResourcePath, BuildReviewView);
  templates.Register(SocialPlatform::BoardResourcePath, BuildLeaderboardBoard);
}

}  // namespace wobu

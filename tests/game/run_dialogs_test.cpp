// The continue dialog's countdown, the slow-down offer and the score lines.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/input/KeyCode.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "run/dialogs/SlowDownView.h"
#include "run/score/GameLogic.h"

namespace wobu::run_test {
namespace {

// The game clock is stopped first, as the dialog is meant to stand over a held game. The counters
// are captured by reference and must outlive the dialog; the result is null if no dialog came up.
ContinueDialogManager* OpenContinue(RunFixture& f, int& yes, int& no) {
  TimeManager::Instance()->Stop();
  ContinueDialogManager::ShowDialog([&yes] { ++yes; }, [&no] { ++no; });
  f.h.Frames(3);
  return GameObject::FindObjectOfType<ContinueDialogManager>();
}

TEST(ContinueDialog, CountsDownInRealTimeWhileTheGameStandsStill) {
  RunFixture f;
  int yes = 0, no = 0;
  ContinueDialogManager* dialog = OpenContinue(f, yes, no);
  ASSERT_NE(dialog, nullptr);
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
  const double opened = Time::realtimeSinceStartupAsDouble();
  struct Check {
    double at;          // real seconds after opening
    bool closeShown;
    float fillAbove, fillBelow;
  };
  // The ring drains evenly over 5 s, so its fill is about 1 - at / 5: 0.9 at 0.5 s, 0.54 at 2.3 s,
  // 0.46 at 2.7 s and 0.1 at 4.5 s, each in the middle of its range. The close button comes on
  // around the half, between the second and the third check.
  const Check checks[] = {{0.5, false, 0.85f, 0.95f}, {2.3, false, 0.5f, 0.58f}, {2.7, true, 0.42f, 0.5f},
                          {4.5, true, 0.05f, 0.15f}};
  for (const Check& c : checks) {
    f.h.RunUntil([&] { return Time::realtimeSinceStartupAsDouble() - opened >= c.at; });
    SCOPED_TRACE(c.at);
    EXPECT_EQ(dialog->close_->activeSelf(), c.closeShown);
    EXPECT_GT(dialog->gauge->fillAmount(), c.fillAbove);
    EXPECT_LT(dialog->gauge->fillAmount(), c.fillBelow);
    EXPECT_EQ(no, 0);
  }
  // The time runs out: "no", once, and the dialog goes.
  f.h.RunSeconds(1.5);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
  f.h.Frames(3);
  EXPECT_EQ(GameObject::FindObjectOfType<ContinueDialogManager>(), nullptr);
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST(ContinueDialog, TheButtonsAndTheBackKey) {
  enum class Press { VideoAtOnce, CloseAfterHalf, BackKey, VideoTwice };
  struct Case {
    Press press;
    int yes, no;
  };
  const Case cases[] = {{Press::VideoAtOnce, 1, 0}, {Press::CloseAfterHalf, 0, 1}, {Press::BackKey, 0, 1},
                        {Press::VideoTwice, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.press));
    RunFixture f;
    int yes = 0, no = 0;
    ContinueDialogManager* dialog = OpenContinue(f, yes, no);
    ASSERT_NE(dialog, nullptr);
    switch (c.press) {
      case Press::VideoAtOnce: dialog->OnYes(); break;
      case Press::CloseAfterHalf:
        f.h.RunSeconds(2.7);
        ASSERT_TRUE(dialog->close_->activeSelf());
        dialog->OnHide();
        break;
      case Press::BackKey: f.h.PressKey(KeyCode::Escape); break;
      // After the first yes the dialog has been answered, so a second yes and a late close must
      // not call back again.
      case Press::VideoTwice:
        dialog->OnYes();
        dialog->OnYes();
        dialog->OnHide();
        break;
    }
    // The longest row has used 2.7 s by now, and one more second makes 3.7, short of the 5 s
    // countdown. A no counted here therefore comes from the press and not from the time running
    // out.
    f.h.RunSeconds(1.0);
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
  }
}

TEST(SlowDownOffer, BothAnswersLoadTheTitleScreenOnlyYesSlowsDown) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    RunFixture f;
    // The Ref turns false when the reload destroys the old controller, so it proves that a new
    // title screen was loaded and not the old one kept.
    Ref<GameManager> old = f.gm;
    SlowDownView::ShowPanel1();
    ASSERT_TRUE(SlowDownView::s_popup);
    if (accept) SlowDownView::s_popup->OnOK();
    else SlowDownView::s_popup->OnNO();
    f.h.Frames(4);
    EXPECT_EQ(GameManager::UseSlowDown(), accept ? 1 : -1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(SlowDownView::s_popup);
    ASSERT_TRUE(GameManager::ExistsInstance());
  }
}

TEST(ScoreLines, ABonusThatJumpsOverALinePaysOnce) {
  struct Case {
    int before;
    int bonus;
    int coins;     // paid by the line reached
    int nextLine;  // the line placed after
  };
  const Case cases[] = {
      {48, 0, 0, 50},   // 49: not yet
      {49, 0, 5, 100},  // 50: the first line pays 5
      {47, 4, 5, 100},  // 47 -> 52 passes 50 once
      {98, 5, 10, 150}, // 98 -> 104 passes 100 only
      {148, 5, 15, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    RunFixture f;
    f.BeginRun();
    ScoreManager& s = f.score();
    s.score = c.before;
    // Writing the score directly skips the line bookkeeping, so the next line is worked out again
    // from the new score before the landing is added.
    s.nextScoreLineScore = GameLogic::NextScoreLineScore(c.before, s.highScore, false);
    const int coins = PointManager::ownPoint;
    // AddScore adds the bonus and 1 for the landing itself: 148 + 5 + 1 = 154 passes 150, pays 15
    // coins and places the next line at 200.
    s.AddScore(c.bonus, 0.0f);
    EXPECT_EQ(s.Score(), c.before + c.bonus + 1);
    EXPECT_EQ(PointManager::ownPoint - coins, c.coins);
    EXPECT_EQ(s.nextScoreLineScore, c.nextLine);
  }
}

}  // namespace
}  // namespace wobu::run_test

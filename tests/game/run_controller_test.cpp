// The run controller: the tap rule, landings, the combo and fever, the end-of-run camera and the
// continue video's outcomes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "RunFixture.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "run/controller/RunUi.h"
#include "data/tables/AvatarData.h"
#include "run/score/GameLogic.h"
#include "services/HuvrenUtils.h"
#include "services/popup/PopViewQueue.h"
#include "services/localization/LocalizationManager.h"

namespace wobu::run_test {
namespace {

// The canvas update settles the layout before the position is read. That world position then
// serves as the tap point unchanged, which fits UI whose world units are screen pixels.
Vector2 ScreenPointOf(GameObject* go) {
  Canvas::ForceUpdateCanvases();
  const Vector3 p = go->transform()->position();
  return {p.x, p.y};
}

GameObject* FindNamed(const std::string& name) {
  for (Button* b : GameObject::FindObjectsOfType<Button>())
    if (b->gameObject()->name() == name) return b->gameObject();
  return nullptr;
}

// One tap presses the button, which moves the run from Waiting to Jumping, and could also count as
// the run's first jump. She must still stand once the state has changed, and three frames later,
// in case the jump was left pending.
TEST(RunTapRule, TheStartButtonsOwnTapDoesNotJump) {
  RunFixture f;
  ASSERT_EQ(f.gm->state, GameState::Waiting);
  GameObject* start = FindNamed("StartButton");
  ASSERT_NE(start, nullptr);
  f.h.Tap(ScreenPointOf(start));
  f.h.Frame();
  EXPECT_EQ(f.gm->state, GameState::Jumping);
  EXPECT_FALSE(f.girl().IsJumping());
  f.h.Frames(3);
  EXPECT_FALSE(f.girl().IsJumping());
  // The next tap on the open field jumps.
  f.h.Tap({375, 900});
  f.h.Frame();
  EXPECT_TRUE(f.girl().IsJumping());
}

// Each row is checked twice: by playing the input and by asking CheckTap about the same point. The
// Space row is where the two differ: the image under the point makes CheckTap false, yet she
// jumps, because the key has no position that UI could catch.
TEST(RunTapRule, ATapOnAnyUiElementNeverJumps) {
  struct Case {
    const char* what;
    bool overUi;      // a ray cast target is put under the tap
    bool popUp;       // the message pop-up is open (it covers the screen)
    bool space;       // Space instead of the pointer
    bool jumps;
  };
  const Case cases[] = {
      {"open field", false, false, false, true},
      {"an image that catches taps", true, false, false, false},
      {"the message pop-up", false, true, false, false},
      {"Space, which no UI element catches", true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFixture f;
    f.BeginRun();
    if (c.overUi) {
      Image* target = RunUi::Panel("Catcher", f.gm->canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 300},
                                   Color(1, 0, 0, 0.5f), false, true);
      (void)target;
    }
    if (c.popUp) HuvrenUtils::ShowPopView(nullptr, 0, "hello", 1, 0);
    f.h.Frames(3);
    if (c.space) f.h.PressKey(KeyCode::Space);
    else f.h.Tap({375, 667});
    f.h.Frame();
    EXPECT_EQ(f.girl().IsJumping(), c.jumps);
    EXPECT_EQ(f.gm->CheckTap(375, 667), !(c.overUi || c.popUp));
    PopViewQueue::Clear();
  }
}

// At x 0 a landing counted twice would be a Just after a Just, so the score, the coins and the
// combo would all move and give it away.
TEST(RunLanding, ASecondLandingOnTheSameBlockChangesNothingButTheAnimation) {
  RunFixture f;
  f.BeginRun();
  f.LandAt(0.0f);
  ASSERT_EQ(f.score().Score(), 1);
  ASSERT_EQ(f.wm().LandedWobuCount(), 1);
  const int coins = PointManager::ownPoint;
  const int combo = f.gm->comboCounter;
  // Down again on the block she stands on: less than half a block lower than the last landing.
  f.girl().transform()->SetPosition({0.0f, f.gm->lastLandedHeight - 0.4f, 0.0f});
  f.gm->JumpSucceeded();
  EXPECT_EQ(f.score().Score(), 1);
  EXPECT_EQ(f.wm().LandedWobuCount(), 1);
  EXPECT_EQ(PointManager::ownPoint, coins);
  EXPECT_EQ(f.gm->comboCounter, combo);
}

// A counted landing pays 1 point, and a Just that follows a Just adds ComboBonusScore of the combo
// as it stood before this landing. Third row: the combo is 1, ComboBonusScore(1) is 2, so 3 + 2 +
// 1 = 6, and after that the combo becomes 2. Raising the combo first would look up the bonus one
// step too far along.
TEST(RunCombo, TheBonusIsTakenBeforeTheComboRises) {
  RunFixture f;
  f.BeginRun();
  // Landing offsets in order, the score after each, the combo after each.
  struct Step {
    float x;
    int score;
    int combo;
    int coins;
  };
  const Step steps[] = {
      {0.0f, 1, 0, 1},    // the first Just: no bonus, still a coin
      {0.0f, 3, 1, 2},    // bonus ComboBonusScore(0) = 1
      {0.0f, 6, 2, 3},    // bonus ComboBonusScore(1) = 2
      {0.0f, 9, 3, 4},    // bonus ComboBonusScore(2) = 2
      {0.5f, 10, 0, 4},   // Center: the combo is gone, no coin
      {0.0f, 11, 0, 5},   // the first Just again pays no bonus
      {-1.5f, 12, 0, 5},  // Right
  };
  for (const Step& s : steps) {
    f.LandAt(s.x);
    EXPECT_EQ(f.score().Score(), s.score) << "at x " << s.x;
    EXPECT_EQ(f.gm->comboCounter, s.combo);
    EXPECT_EQ(PointManager::ownPoint, s.coins);
  }
}

TEST(RunFever, StartsAtTheTwelfthJustAndEndsAtANonJustARocketAndAMiss) {
  enum class Ender { NonJust, Rocket, Miss };
  for (Ender ender : {Ender::NonJust, Ender::Rocket, Ender::Miss}) {
    SCOPED_TRACE(static_cast<int>(ender));
    RunFixture f;
    f.BeginRun();
    for (int i = 1; i <= 12; ++i) {
      f.LandAt(0.0f);
      EXPECT_EQ(f.gm->isFever, i >= 12) << "after Just " << i;
    }
    // The first Just leaves the counter at 0, so n Justs in a row read n - 1: twelve give 11.
    EXPECT_EQ(f.gm->comboCounter, 11);
    EXPECT_TRUE(f.girl().isFever);
    switch (ender) {
      case Ender::NonJust: f.LandAt(0.9f); break;
      case Ender::Rocket: f.gm->ChangeState(GameState::Rocket); break;
      case Ender::Miss: f.gm->JumpFailed(); break;
    }
    EXPECT_FALSE(f.gm->isFever);
    EXPECT_FALSE(f.girl().isFever);
    EXPECT_EQ(f.gm->comboCounter, 0);
    // The stage's colours go back to normal.
    f.h.RunSeconds(0.7);
    const Color sky = f.gm->backgroundManager->targetCamera->backgroundColor();
    const Color normal = f.gm->backgroundManager->CurrentRow()->DefaultCameraColor();
    EXPECT_NEAR(sky.r, normal.r, 0.01f);
    EXPECT_NEAR(sky.g, normal.g, 0.01f);
    // The drawn sky, thinned out during fever, is whole again.
    for (auto& r : f.gm->backgroundManager->spriteRendererList) {
      if (r && r->gameObject()->name() == BackgroundManager::kSkyName) {
        EXPECT_NEAR(r->color().a, 1.0f, 0.01f);
      }
    }
  }
}

// Each landed block adds 2 units of tower. Three blocks make 6: 6 * 1.143 is 6.858, so the least
// size of 20 applies, while the height is 6 * 0.762 = 4.572, above its least of 2.5. Thirty blocks
// make 60, which gives 68.58 and 45.72. The screen's size has no part in the expected values, so
// each shape has to end at the same framing.
TEST(RunEndCamera, ZoomsOutToTheWholeTowerOnEveryScreenShape) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{750, 1334}, {1080, 1920}, {1080, 2340}, {1536, 2048}, {720, 1600}};
  for (const Shape& s : shapes) {
    for (int blocks : {3, 30}) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + std::to_string(blocks));
      RunFixture f(s.width, s.height);
      f.BeginRun();
      for (int i = 0; i < blocks; ++i) f.LandAt(0.7f);  // no combo, so no bonus points
      f.gm->JumpFailed();
      ASSERT_EQ(f.gm->state, GameState::Result);
      f.h.RunSeconds(f.gm->resultCameraDelayTime + f.gm->resultCameraMoveTime + 0.3);
      const float total = 2.0f * static_cast<float>(blocks);
      EXPECT_NEAR(f.gm->cameraPivot->GetCamera()->orthographicSize(), std::max(total * 1.143f, 20.0f), 0.01f);
      EXPECT_NEAR(f.gm->cameraPivot->transform()->position().y, std::max(total * 0.762f, 2.5f), 0.01f);
    }
  }
}

// The outcome is handed straight to OnContinueVideo, so no video plays. SUCCESS carries the run on
// and counts an advert; NONET, NOREADY, FAIL and CANCEL show a notice and leave the run at its
// end; SHOW does neither, and changes neither the state nor the count.
TEST(RunContinue, TheVideosOutcomesDecideTheRun) {
  struct Case {
    HuvrenVideoStatus status;
    const char* notice;  // the term shown, or nothing
    bool continues;
  };
  const Case cases[] = {
      {HuvrenVideoStatus::SUCCESS, nullptr, true},
      {HuvrenVideoStatus::NONET, "AD/NONET", false},
      {HuvrenVideoStatus::NOREADY, "AD/NOREADY", false},
      {HuvrenVideoStatus::FAIL, "AD/BREAK", false},
      {HuvrenVideoStatus::CANCEL, "AD/BREAK", false},
      {HuvrenVideoStatus::SHOW, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    RunFixture f;
    f.BeginRun();
    for (int i = 0; i < 12; ++i) f.LandAt(0.7f);
    f.gm->JumpFailed();
    // The clock is stopped so that the later check for a time scale of 1 proves something: closing
    // the notice has to start it again, not find it running.
    TimeManager::Instance()->Stop();
    const int ads = GameDataManager::GameData().adCount;
    f.gm->OnContinueVideo(c.status);
    const PopViewQueue::Request* pop = PopViewQueue::Current();
    if (c.notice) {
      ASSERT_NE(pop, nullptr);
      EXPECT_EQ(pop->text, LocalizationManager::GetTermTranslation(c.notice));
      PopViewQueue::CloseCurrent();
      // Closing the notice goes on to the offers, and the end of the run at normal speed.
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
      EXPECT_EQ(f.gm->state, GameState::Result);
    } else {
      EXPECT_EQ(pop, nullptr);
    }
    EXPECT_EQ(GameDataManager::GameData().adCount, ads + (c.continues ? 1 : 0));
    EXPECT_EQ(f.gm->state, c.continues ? GameState::Jumping : GameState::Result);
  }
}

// The two kinds of offer answer differently. An avatar offer hears false at once for NoNet and
// NoReady, and false again when the notice is closed; an egg offer hears nothing for NoReady until
// then. Fail and Cancel report false once, after the notice. The answers are compared as whole
// lists, before and after closing, so a missing or an extra call shows.
TEST(RunOffers, TheRewardVideosOutcomesReachTheOfferDialog) {
  struct Case {
    WobuType kind;
    AdMode mode;
    const char* notice;          // the term shown, or nothing
    std::vector<bool> answered;  // what the dialog hears before the notice closes
    std::vector<bool> atLast;    // and after
  };
  const Case cases[] = {
      {WobuType::Avatar, AdMode::Ready, nullptr, {true}, {true}},
      {WobuType::Avatar, AdMode::NoNet, "AD/NONET", {false}, {false, false}},
      {WobuType::Avatar, AdMode::NoReady, "AD/NOREADY", {false}, {false, false}},
      {WobuType::Avatar, AdMode::Fail, "AD/BREAK", {}, {false}},
      {WobuType::Avatar, AdMode::Cancel, "AD/BREAK", {}, {false}},
      {WobuType::PetEgg, AdMode::Ready, nullptr, {true}, {true}},
      {WobuType::PetEgg, AdMode::NoReady, "AD/NOREADY", {}, {false}},
      {WobuType::PetEgg, AdMode::Cancel, "AD/BREAK", {}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind == WobuType::Avatar ? "avatar " : "egg ") + ToString(c.mode));
    RunFixture f;
    f.BeginRun();
    std::shared_ptr<AvatarData> offered;
    std::function<void(RunHooks::ResultCallback)> yes;
    // This replacement dialog shows nothing: it keeps a copy of the offered row and the yes
    // callback, so the test can answer when it likes and look the row up in the record afterwards.
    // The kind then picks which of the two hooks is overwritten.
    RunHooks::OfferDialog dialog = [&](const AvatarData& row, std::function<void(RunHooks::ResultCallback)> y,
                                       Action) {
      offered = std::make_shared<AvatarData>(row);
      yes = std::move(y);
    };
    (c.kind == WobuType::Avatar ? RunHooks::showAdRewardAvatarDialog : RunHooks::showAdRewardPetDialog) = dialog;
    HuvrenAdManager::Instance().SetMode(c.mode);
    f.gm->succeededSpecialWobuType = c.kind;
    f.gm->CheckSpecialWobu();
    ASSERT_TRUE(offered && yes);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    const int ads = GameDataManager::GameData().adCount;

    std::vector<bool> heard;
    yes([&heard](bool ok) { heard.push_back(ok); });
    f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.5);
    EXPECT_EQ(heard, c.answered);
    const PopViewQueue::Request* pop = PopViewQueue::Current();
    if (c.notice) {
      ASSERT_NE(pop, nullptr);
      EXPECT_EQ(pop->text, LocalizationManager::GetTermTranslation(c.notice));
      PopViewQueue::CloseCurrent();
    } else {
      EXPECT_EQ(pop, nullptr);
    }
    EXPECT_EQ(heard, c.atLast);

    const GameData& record = GameDataManager::GameData();
    // In this table the rows without a notice are exactly the ones answered with true, so a
    // missing notice stands for a paid reward.
    const bool paid = c.notice == nullptr;
    EXPECT_EQ(record.adCount, ads + (paid ? 1 : 0));
    if (c.kind == WobuType::Avatar) EXPECT_EQ(record.HasAvatar(*offered), paid);
    else EXPECT_EQ(record.HasEggsAvatar(*offered), paid);
  }
}

TEST(RunEnd, TheRunsEndIsWrittenIntoTheRecordAndTheScreenReloads) {
  RunFixture f;
  f.BeginRun();
  for (int i = 0; i < 4; ++i) f.LandAt(0.0f);
  const int score = f.score().Score();
  // A Ref does not keep its object alive: it turns false once the object is destroyed, which is
  // how the test sees that the old controller is gone.
  Ref<GameManager> old = f.gm;
  f.gm->JumpFailed();
  // Below the continue's limit: the hit decision goes straight to the end of the run.
  f.h.RunSeconds(8.0);
  const GameData& data = GameDataManager::GameData();
  EXPECT_EQ(data.playCount, 1);
  EXPECT_EQ(data.highScore, score);
  EXPECT_EQ(data.totalScore, score);
  ASSERT_EQ(GameManager::runHistory.size(), 1u);
  EXPECT_EQ(GameManager::runHistory[0].landed, 4);
  EXPECT_EQ(f.Count("Stage", "finish"), 1);
  EXPECT_EQ(f.Count("Stage", "level_5"), 1);
  // A fresh title screen.
  EXPECT_FALSE(old);
  GameManager* fresh = GameManager::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->state, GameState::Waiting);
}

// A maximal play count was once saved as a negative one: every counter and total of a run's end
// stops at its maximum.
TEST(RunEnd, CountersAndTotalsAtTheirLimitsStayThere) {
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  RunFixture f;
  // This reference is used again after the reload, so it counts on the record object staying in
  // place while the screen is replaced.
  GameData& data = GameDataManager::GameData();
  data.playCount = max;
  data.highScore = max;
  // One below the limit: the run's 9 points would overflow a plain sum, and the total has to stop
  // at the maximum. The coins work alike, the first Just filling the last place and the second
  // finding none left.
  data.totalScore = max - 1;
  data.adCount = max;
  PointManager::ownPoint = max - 1;
  EncryptedKeyValueStore::SetInt("Stagegamecount", max);
  f.BeginRun();
  for (int i = 0; i < 4; ++i) f.LandAt(0.0f);
  f.gm->JumpFailed();
  f.h.RunSeconds(8.0);
  EXPECT_EQ(data.playCount, max);
  EXPECT_EQ(data.highScore, max);
  EXPECT_EQ(data.totalScore, max);
  EXPECT_EQ(PointManager::ownPoint, max);
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("Stagegamecount", 0), max);
  // A fresh key counts normally first, so the check at the limit cannot pass merely because the
  // count is stuck.
  EXPECT_EQ(data.AddMissionFailedCount(1, 1), 1);
  data.missionFailedCountDictionary[GameData::MissionToKey(1, 1)] = max;
  EXPECT_EQ(data.AddMissionFailedCount(1, 1), max);

  GameDataManager::SaveGameData();
  // Reset comes between saving and reading, so the values checked next are the ones that went
  // through storage. The record is asked for anew instead of using the earlier reference.
  GameDataManager::Reset();
  EXPECT_EQ(GameDataManager::GameData().playCount, max) << "saved as it is, not wrapped";
  EXPECT_EQ(GameDataManager::GameData().point, max);
}

}  // namespace
}  // namespace wobu::run_test

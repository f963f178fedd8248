// The run as a player feels it: the exit question holds the run, the back key on an advert, the
// end-of-run card and its tap, the landing words, combo notes and fever's burst, the continue
// ring's seconds, the corner icon's first hint, and the top bar at the four screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/GamePause.h"
#include "framework/sound/SoundManager.h"
#include "run/camera/CameraShake.h"
#include "run/controller/FeverBurst.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunUi.h"
#include "run/controller/OfferIconHint.h"
#include "run/controller/TopBarClearance.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu::run_test {
namespace {

constexpr const char* kExitDialog = "ApplicationExitConfirmDialog";

// The first active button of that name, pressed as a finger would.
bool TapButton(RunFixture& f, const std::string& name) {
  // Returns false when no such button is active yet, so a caller can poll it inside RunUntil until
  // the button appears. The canvas is updated first because the tap goes to the button's present
  // position.
  Canvas::ForceUpdateCanvases();
  for (Button* b : GameObject::FindObjectsOfType<Button>()) {
    if (b->gameObject()->name() != name || !b->isActiveAndEnabled()) continue;
    const Vector3 p = b->transform()->position();
    f.h.Tap({p.x, p.y});
    f.h.Frames(2);
    return true;
  }
  return false;
}

// A counted landing on a block of `type` standing at `x`.
void LandOn(RunFixture& f, float x, WobuType type) {
  // The girl is put at x 0, so the block's own x decides the kind of landing, and 2 units above
  // the block's position, which is one block's height. The type has to be set before
  // JumpSucceeded, where the landing is counted.
  f.wm().ResetWobuQueue(false);
  Wobu* w = f.SpawnAt(x);
  w->wobuType = type;
  f.girl().transform()->SetPosition({0.0f, w->transform()->position().y + 2.0f, 0.0f});
  f.gm->JumpSucceeded();
}

// Struck where she stands; the miss is decided by her hit clip a moment later.
void Strike(RunFixture& f) {
  // Both arguments are taken from where she stands, so the blow is the same at any tower height.
  // The run has not ended yet on return: a caller has to run frames until it does.
  const Vector3 at = f.girl().transform()->position();
  f.girl().HitWobu({at.x + 0.4f, at.y + 0.7f}, at.x + 1.0f);
}

bool ExitDialogOpen() { return GameObject::Find(kExitDialog) != nullptr; }

TEST(RunPause, BackDuringARunHoldsItAndNoResumesItWhereItWas) {
  RunFixture f;
  f.BeginRun(true);
  // A run well under way goes faster than normal: that speed must come back too.
  TimeManager::Instance()->ChangeTimeScale(1.2f);
  ASSERT_TRUE(f.h.RunUntil([&] { return !f.wm().wobuQueue.empty() && f.wm().wobuQueue.back()->IsMoving(); }, 600));
  f.h.Tap({375, 900});
  f.h.Frames(6);
  ASSERT_TRUE(f.girl().IsJumping()) << "in the air, a block on its way";
  Ref<Wobu> block = f.wm().wobuQueue.back();

  f.h.PressKey(KeyCode::Escape);
  f.h.Frame();
  ASSERT_EQ(Time::timeScale(), 0.0f) << "held from the frame of the press";
  const Vector3 girlAt = f.girl().transform()->position();
  const Vector2 girlSpeed = f.girl()._rigidbody->velocity();
  const Vector3 blockAt = block->transform()->position();
  // Three seconds give her time to come down and the block time to reach her, so unchanged
  // positions mean that the game stood still.
  f.h.RunSeconds(3.0);
  ASSERT_TRUE(ExitDialogOpen());
  // Space on a held game is no jump, now or when it resumes.
  f.h.PressKey(KeyCode::Space);
  f.h.Frames(3);
  // Compared exactly, with no tolerance: even one physics step taken during the hold would show.
  EXPECT_EQ(f.girl().transform()->position(), girlAt);
  EXPECT_EQ(block->transform()->position(), blockAt);
  EXPECT_EQ(f.gm->state, GameState::Jumping) << "the block did not strike her behind the dialog";

  ASSERT_TRUE(TapButton(f, "No"));
  // The hold may end some frames after the tap, and the checks run as soon as it does, before ten
  // more frames let things move.
  ASSERT_TRUE(f.h.RunUntil([] { return !GamePause::IsHeld(); }, 120));
  EXPECT_EQ(f.girl().transform()->position(), girlAt) << "exactly where it was";
  EXPECT_EQ(f.girl()._rigidbody->velocity(), girlSpeed);
  EXPECT_EQ(block->transform()->position(), blockAt);
  // A resume that simply set the scale to 1 would fail here; the pause has to bring back the 1.2
  // it found.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
  f.h.Frames(10);
  EXPECT_NE(block->transform()->position(), blockAt) << "and goes on from there";
  EXPECT_NE(f.gm->state, GameState::Waiting) << "the run is not lost";
  EXPECT_FALSE(ExitDialogOpen());
}

// Back while an advert covers the screen acts on the advert and leaves nothing for afterwards:
// the rewarded video of the continue is skipped (its notice follows), the end-of-run
// interstitial is closed; the run then ends as it would, with no exit question over it.
TEST(RunAds, TheBackKeyOnTheContinueVideoOrTheInterstitialActsOnItAndOpensNothingAfterwards) {
  for (bool video : {true, false}) {
    SCOPED_TRACE(video ? "continue video" : "interstitial");
    RunFixture f;
    HuvrenAdManager& ads = HuvrenAdManager::Instance();
    ads.pacing().SetMode(InterstitialMode::Always);
    f.BeginRun();
    for (int i = 0; i < 10; ++i) f.LandAt(0.5f);
    // Allowing no continue takes the dialog out of the way, so the end of the run leads on to the
    // interstitial that the Always pacing makes due.
    if (!video) RemoteSettings::Instance().SetOverride("ads_rv_revive_times", "0");
    Strike(f);
    if (video) {
      // The condition itself presses the button: it is tried again and again until the button has
      // come up, and stops at the first tap that finds it.
      ASSERT_TRUE(f.h.RunUntil([&] { return TapButton(f, "VideoButton"); }, 600));
      ASSERT_TRUE(f.h.RunUntil([&] { return ads.videoShowing(); }, 120));
    } else {
      ASSERT_TRUE(f.h.RunUntil([&] { return ads.interstitialShowing(); }, 600));
    }
    f.h.Frames(10);
    f.h.PressKey(KeyCode::Escape);
    f.h.Frames(2);
    EXPECT_FALSE(ads.videoShowing() || ads.interstitialShowing()) << "the advert took the key";
    if (video) {
      ASSERT_NE(PopViewQueue::Current(), nullptr) << "a skipped video tells why there is no continue";
      PopViewQueue::CloseCurrent();
    }
    bool opened = false;
    const bool back = f.h.RunUntil(
        [&] {
          // Kept once true, so a question that opened and closed again during the wait still
          // counts. The instance is tested for null because it may be missing while the screen
          // reloads.
          opened = opened || ExitDialogOpen();
          return GameManager::runHistory.size() == 1 && GameManager::Instance() &&
                 GameManager::Instance()->state == GameState::Waiting;
        },
        900);
    EXPECT_TRUE(back) << "the run ended and the title came back";
    EXPECT_FALSE(opened) << "no exit question was kept for after the advert";
    EXPECT_FALSE(DialogManager::isShowing());
    // The settings object is shared through Instance(), so an override left in place could reach
    // the next run.
    RemoteSettings::Instance().ClearOverrides();
  }
}

TEST(RunResult, TheCardTellsTheRunAndATapSkipsTheRestOfTheWait) {
  struct Case {
    const char* what;
    double tapAfter;  // real seconds after the card shows; negative: nobody taps
    double end;       // when the run is written down, after the card showed
  };
  // The card comes with the camera, which zooms for 1 s; then the wait of 3 s.
  const Case cases[] = {
      {"nobody taps", -1.0, 4.0},
      {"a tap still meant to jump", 0.2, 4.0},
      {"a tap while the camera zooms", 0.6, 1.0},
      {"a tap while it waits", 2.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFixture f;
    GameDataManager::GameData().highScore = 3;
    f.BeginRun();
    // The score goes 1, 3, 4, 5: the second Just pays 1 + 1, the centre landings 1 each. Only the
    // two Justs pay a coin, hence +2 on the card, and 5 beats the record of 3.
    for (float x : {0.0f, 0.0f, 0.5f, 0.5f}) f.LandAt(x);
    ASSERT_EQ(f.score().Score(), 5);
    Strike(f);
    RunResultDisplay* card = f.gm->resultDisplay.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsShown()) << "not before the end-of-run camera";
    ASSERT_TRUE(f.h.RunUntil([&] { return card->IsShown(); }, 600));
    const double shown = Time::realtimeSinceStartupAsDouble();
    EXPECT_EQ(card->score(), 5);
    EXPECT_TRUE(card->newBest());
    EXPECT_TRUE(card->bestBadge->activeInHierarchy());
    EXPECT_EQ(card->coinsGained(), 2);
    EXPECT_EQ(card->coinsText->text(), "+2");
    EXPECT_FALSE(f.score().scoreText->gameObject()->activeSelf()) << "the top bar's copy of the score steps aside";
    bool tapped = false;
    ASSERT_TRUE(f.h.RunUntil(
        [&] {
          const double now = Time::realtimeSinceStartupAsDouble() - shown;
          // The tap is sent once. At 0.2 s it is ignored, so a late jump tap does not skip the
          // card; at 0.6 s it cancels the wait of 3 s but lets the zoom finish, so the run ends at
          // 1 s; at 2 s the wait is already running and ends at once. Untouched, zoom and wait add
          // up to 4 s.
          if (c.tapAfter >= 0 && !tapped && now >= c.tapAfter) {
            f.h.Tap({375, 900});
            tapped = true;
          }
          return !GameManager::runHistory.empty();
        },
        600));
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble() - shown, c.end, 0.1);
    EXPECT_EQ(GameManager::runHistory.back().score, 5);
    EXPECT_EQ(GameDataManager::GameData().highScore, 5);
  }
}

TEST(RunResult, BestOnlyWhenTheRecordIsBeaten) {
  struct Case {
    int record;
    int landings;  // centre landings: one point each
    bool best;
  };
  // The rows put the score on both sides of the record: 5 against 5 only equals it and earns no
  // badge, 5 against 4 does.
  for (const Case& c : {Case{10, 5, false}, Case{5, 5, false}, Case{4, 5, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(c.record);
    RunFixture f;
    GameDataManager::GameData().highScore = c.record;
    f.BeginRun();
    for (int i = 0; i < c.landings; ++i) f.LandAt(0.5f);
    Strike(f);
    ASSERT_TRUE(f.h.RunUntil([&] { return f.gm->resultDisplay->IsShown(); }, 600));
    EXPECT_EQ(f.gm->resultDisplay->newBest(), c.best);
    EXPECT_EQ(f.gm->resultDisplay->bestBadge->activeSelf(), c.best);
    EXPECT_EQ(f.gm->resultDisplay->coinsGained(), 0);
  }
}

TEST(RunResult, ARunThatScoredNothingIsBackAtStartWithinThreeSecondsWithoutAnAdvert) {
  RunFixture f;
  HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Always);
  f.BeginRun();
  f.h.Frames(30);
  // Taken before the strike, so the 3 s include her hit clip, the end of the run and the reload up
  // to a title screen that has finished opening.
  const double struck = Time::realtimeSinceStartupAsDouble();
  Strike(f);
  ASSERT_TRUE(f.h.RunUntil(
      [] {
        GameManager* gm = GameManager::Instance();
        return !GameManager::runHistory.empty() && gm && gm->state == GameState::Waiting && !gm->isOpening;
      },
      600));
  EXPECT_LE(Time::realtimeSinceStartupAsDouble() - struck, 3.0);
  // The pacing is at Always, so no request here means that a run without points is kept out of it,
  // not that the advert was not yet due.
  EXPECT_EQ(HuvrenAdManager::Instance().interstitialRequests(), 0);
  EXPECT_EQ(GameManager::runHistory.back().score, 0);
}

TEST(RunLanding, EachLandingSaysItsKindAndAChainCountsUpOnRisingNotes) {
  RunFixture f;
  // The null device lets the sound manager play and list its sounds without real audio output; the
  // notes checked below are read from that list.
  f.h.engine().AddModule(std::make_unique<AudioModule>(AudioModuleOptions{AudioDeviceKind::Null, ""}));
  f.BeginRun();
  LandingLabel* label = f.gm->landingLabel.Get();
  ASSERT_NE(label, nullptr);
  struct Step {
    float x;
    LandingType type;
    const char* combo;  // the combo line, empty when there is none
    const char* note;   // the combo note played, or none
  };
  const Step steps[] = {
      {0.5f, LandingType::Center, "", nullptr},   {0.0f, LandingType::Just, "", "combo_01"},
      {0.0f, LandingType::Just, "2 Combo!", "combo_02"}, {0.0f, LandingType::Just, "3 Combo!", "combo_03"},
      {1.5f, LandingType::Left, "", nullptr},     {-1.5f, LandingType::Right, "", nullptr},
      {0.0f, LandingType::Just, "", "combo_01"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    SoundManager::Instance()->seSourceList.clear();
    f.LandAt(s.x);
    ASSERT_TRUE(label->IsShowing());
    EXPECT_EQ(label->word->text(), LandingLabel::WordFor(s.type));
    // The line counts Justs in a row, one more than comboCounter: the second Just shows 2 while
    // the counter stands at 1. A single Just shows no line but does play the first note, and any
    // other landing starts the chain again.
    EXPECT_EQ(label->combo->text(), s.combo);
    EXPECT_EQ(label->combo->gameObject()->activeSelf(), *s.combo != '\0');
    std::vector<std::string> notes;
    for (const PlayingAudio& a : SoundManager::Instance()->seSourceList)
      if (a.name.rfind("combo_", 0) == 0) notes.push_back(a.name);
    EXPECT_EQ(notes, s.note ? std::vector<std::string>{s.note} : std::vector<std::string>{});
  }
  EXPECT_EQ(LandingLabel::WordFor(LandingType::Just), "Perfect!");
  EXPECT_EQ(LandingLabel::WordFor(LandingType::Center), "Great!");
  EXPECT_EQ(LandingLabel::WordFor(LandingType::Left), "Good");
  // It pops and goes.
  f.h.RunSeconds(LandingLabel::kPopSeconds + 0.1);
  EXPECT_FALSE(label->IsShowing());
}

TEST(RunFever, ItsStartFlashesTheScreenAndShakesTheCamera) {
  RunFixture f;
  f.BeginRun();
  FeverBurst* burst = nullptr;
  // The true includes inactive objects; the burst is switched off until fever starts, so a plain
  // search could miss it.
  for (FeverBurst* b : GameObject::FindObjectsOfType<FeverBurst>(true)) burst = b;
  ASSERT_NE(burst, nullptr);
  Transform* camera = f.gm->cameraPivot->GetCamera()->transform();
  // The shake moves the camera inside its pivot, so the local position is compared: it has one
  // rest value even while the pivot follows the tower upwards.
  const Vector3 rest = camera->localPosition();
  for (int i = 0; i < 11; ++i) f.LandAt(0.0f);
  EXPECT_FALSE(burst->gameObject()->activeInHierarchy());
  f.LandAt(0.0f);
  ASSERT_TRUE(f.gm->isFever);
  EXPECT_GT(burst->FlashAlpha(), 0.6f) << "a strong flash";
  f.h.Frames(3);
  EXPECT_NE(camera->localPosition(), rest) << "and a jolt";
  EXPECT_TRUE(camera->GetComponent<CameraShake>()->IsShaking());
  f.h.RunSeconds(0.6);
  EXPECT_EQ(burst->FlashAlpha(), 0.0f);
  EXPECT_EQ(camera->localPosition(), rest) << "the camera is put back";
}

TEST(RunContinue, TheRingShowsItsSecondsRoundedUp) {
  RunFixture f;
  f.BeginRun();
  for (int i = 0; i < 10; ++i) f.LandAt(0.5f);
  Strike(f);
  ContinueDialogManager* dialog = nullptr;
  ASSERT_TRUE(f.h.RunUntil(
      [&] {
        auto found = GameObject::FindObjectsOfType<ContinueDialogManager>();
        dialog = found.empty() ? nullptr : found.front();
        return dialog != nullptr;
      },
      600));
  f.h.Frame();
  // The countdown runs 5 s and the number is rounded up: just under 5 s left shows 5, after 1.1 s
  // about 3.9 are left and show 4, after 4.1 s about 0.9 are left and show 1.
  EXPECT_EQ(dialog->shownSeconds(), 5);
  EXPECT_EQ(dialog->secondsText->text(), "5");
  f.h.RunSeconds(1.1);
  EXPECT_EQ(dialog->shownSeconds(), 4);
  f.h.RunSeconds(3.0);
  EXPECT_EQ(dialog->secondsText->text(), "1") << "never 0 while the offer stands";
}

TEST(RunIcons, TheGiftAndTheEggSayWhatTheyAreForTheFirstTimeOnly) {
  RunFixture f;
  f.BeginRun();
  OfferIconHint* hint = f.gm->iconHint.Get();
  ASSERT_NE(hint, nullptr);
  struct Step {
    WobuType type;
    bool hinted;
  };
  // Egg, gift, egg, gift: the gift still gets its hint after the egg has had one, so each kind is
  // remembered by itself, and both stay quiet the second time.
  const Step steps[] = {{WobuType::PetEgg, true}, {WobuType::Avatar, true}, {WobuType::PetEgg, false},
                        {WobuType::Avatar, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.type));
    LandOn(f, 0.5f, s.type);
    // The egg flies to the corner first.
    f.h.RunSeconds(1.7);
    ASSERT_TRUE(f.gm->specialWobuIconImage->gameObject()->activeSelf());
    EXPECT_EQ(hint->IsShowing(), s.hinted);
    if (s.hinted) {
      EXPECT_EQ(hint->text->text(), s.type == WobuType::PetEgg ? "Egg! Take it home when the run ends"
                                                               : "Gift! Open it when the run ends");
      EXPECT_EQ(hint->icon->sprite(), f.gm->specialWobuIconImage->sprite()) << "with the corner's own icon";
    }
    f.h.RunSeconds(OfferIconHint::kSeconds);
    EXPECT_FALSE(hint->IsShowing());
  }
}

// The top bar at the four screen shapes: the score (three digits), the coins (five), the
// corner icon and the sun keep apart, and a score line coming down is not drawn until it is
// below the bar.
TEST(RunTopBar, ScoreCoinsIconAndSunNeverOverlapAndTheLinesComeOutFromUnderTheBar) {
  struct Size {
    int w, h;
  };
  for (Size size : {Size{375, 667}, Size{750, 1334}, Size{1080, 2340}, Size{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    RunFixture f(size.w, size.h);
    f.BeginRun();
    f.LandAt(0.5f);
    f.score().scoreText->SetText("888");
    PointManager::Instance()->ChangePoint(88888);
    f.gm->specialWobuIconImage->gameObject()->SetActive(true);
    f.h.Frames(2);
    Canvas::ForceUpdateCanvases();
    auto screenRect = [](Component* c) { return static_cast<RectTransform*>(c->transform())->worldRect(); };
    // The glyphs of the score, not its whole box.
    Text* score = f.score().scoreText.Get();
    Rect scoreBox = screenRect(score);
    // The preferred width is in canvas units, so the scale factor turns it into screen pixels. The
    // box is then narrowed around its middle: a box 300 wide at x 100 with glyphs 120 wide becomes
    // 120 wide at x 190.
    const float scale = score->canvas() ? score->canvas()->currentScaleFactor() : 1.0f;
    const float glyphW = score->preferredWidth() * scale;
    scoreBox = Rect(scoreBox.x + (scoreBox.width - glyphW) * 0.5f, scoreBox.y, glyphW, scoreBox.height);
    const Rect coins = screenRect(PointManager::Instance()->panel->GetComponent<RectTransform>());
    const Rect icon = screenRect(f.gm->specialWobuIconImage.Get());
    Camera* camera = f.gm->cameraPivot->GetCamera();
    Rect sunWorld;
    SpriteRenderer* sun = nullptr;
    for (SpriteRenderer* r : GameObject::FindObjectsOfType<SpriteRenderer>())
      if (r->gameObject()->name() == "Celestial") sun = r;
    ASSERT_NE(sun, nullptr);
    ASSERT_TRUE(sun->GetWorldBounds(sunWorld));
    // The sun is a sprite in the world, the other three are UI, so two opposite corners of its
    // bounds go through the camera to be compared in the same screen pixels.
    const Vector3 a = camera->WorldToScreenPoint({sunWorld.x, sunWorld.y, 0});
    const Vector3 b = camera->WorldToScreenPoint({sunWorld.xMax(), sunWorld.yMax(), 0});
    const Rect sunBox(a.x, a.y, b.x - a.x, b.y - a.y);
    const std::pair<const char*, Rect> boxes[] = {{"score", scoreBox}, {"coins", coins}, {"icon", icon}, {"sun", sunBox}};
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = i + 1; j < 4; ++j)
        EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
            << boxes[i].first << " and " << boxes[j].first << ": " << boxes[i].second.x << "," << boxes[i].second.y << " "
            << boxes[i].second.width << "x" << boxes[i].second.height << " / " << boxes[j].second.x << ","
            << boxes[j].second.y << " " << boxes[j].second.width << "x" << boxes[j].second.height;

    // The next score line, moved to the top of the view and to its middle.
    TopBarClearance* line = nullptr;
    // The high score's line has a clearance of its own and is passed over by name, which leaves
    // the ordinary score line.
    for (TopBarClearance* c : GameObject::FindObjectsOfType<TopBarClearance>())
      if (c->gameObject()->name() != "HighScoreLineHolder") line = c;
    ASSERT_NE(line, nullptr);
    Transform* marker = line->transform()->GetChild(0);
    const Vector3 view = camera->transform()->position();
    const float half = camera->orthographicSize();
    auto drawn = [&] {
      for (Renderer* r : marker->gameObject()->GetComponentsInChildren<Renderer>(true))
        if (!r->enabled()) return false;
      return true;
    };
    // The orthographic size is half the view's height, so this is 0.5 units below the top edge,
    // behind the bar. The clearance needs a frame to notice the new position, hence the one run
    // before each check.
    marker->SetPosition({0, view.y + half - 0.5f, 0});
    f.h.Frame();
    EXPECT_TRUE(line->hidden());
    EXPECT_FALSE(drawn());
    marker->SetPosition({0, view.y, 0});
    f.h.Frame();
    EXPECT_FALSE(line->hidden());
    EXPECT_TRUE(drawn());
  }
}

}  // namespace
}  // namespace wobu::run_test

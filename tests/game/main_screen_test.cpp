// The main screen as the hub: its badges, the pop-up check's order, the event pop-ups of later
// launches, the buttons gated on their screens, the remote switches, the navigation and the
// title's tap rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "data/Const.h"
#include "data/tables/AvatarData.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/LeaderboardBoard.h"
#include "framework/scenes/SceneGate.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/settings/SettingsDialogManager.h"
#include "run/main/MainScreenBadges.h"
#include "run/main/MainScreenLayout.h"
#include "run/main/MainScreenParts.h"
#include "run/score/GameLogic.h"
#include "services/HuvrenUtils.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/leaderboard/GameCenterPanel.h"
#include "services/leaderboard/SocialPlatform.h"

namespace wobu::run_test {
namespace {

// Gives the point to tap for a widget. The canvases are brought up to date first because worldRect
// depends on a finished layout. The object has to be a UI one: for any other the cast gives null,
// which is not checked here. A rectangle at x 10 with width 40 gives 30.
Vector2 CentreOf(GameObject* go) {
  Canvas::ForceUpdateCanvases();
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  const Rect r = rt->worldRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The search includes inactive objects, since several tests ask for a button precisely to see that
// it is hidden. Without a match it returns null, and with two buttons of one name the first one
// found wins.
GameObject* Named(const std::string& name) {
  for (Button* b : GameObject::FindObjectsOfType<Button>(true))
    if (b->gameObject()->name() == name) return b->gameObject();
  return nullptr;
}

// A registered scene with nothing in it: a target another part of the game would build.
void RegisterStandIn(RunFixture& f, const char* scene) {
  // The main screen decides on its buttons while it loads, so tests register first and call
  // ReloadMain afterwards.
  f.h.engine().scenes().Register(scene, [](Scene&) { GameObject::Create("StandIn"); });
}

// Counts all matching events recorded so far. Tests that expect an exact number clear the log
// right before the action they measure.
int Events(const char* first, const char* second, const char* third) {
  return AnalyticsLog::Instance().Count({{"type", "design"}, {"first", first}, {"second", second}, {"third", third}});
}

// The reload builds a new screen with a new manager, so f.gm is fetched again. Pointers to objects
// of the old screen must not be used after this call.
void ReloadMain(RunFixture& f) {
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h.Frames(6);
  f.gm = GameManager::Instance();
}

// Builds a table row in memory, so the badge rules can be tested on a small catalogue of the
// test's own.
std::shared_ptr<AvatarData> Row(int id, AcquisitionCondition condition) {
  auto row = std::make_shared<AvatarData>();
  row->id = id;
  row->nameId = id;
  row->category = static_cast<int32_t>(AvatarCategory::Avatar);
  row->acquisitionCondition = static_cast<int32_t>(condition);
  return row;
}

// ---- Badges ----------------------------------------------------------------------------------

TEST(MainScreenBadgeRules, NewAvatarShowsForSomethingNewOrAnUnopenedCollection) {
  // The four rows are the whole truth table: the badge shows when something is new or when the
  // collection was never opened, and is hidden only for an opened one with nothing new.
  struct Case {
    bool somethingNew;
    bool opened;
    bool shown;
  } cases[] = {{false, true, false}, {true, true, true}, {false, false, true}, {true, false, true}};
  Harness h;
  for (const Case& c : cases) {
    GameData data;
    if (c.somethingNew) data.newAvatarIdList.push_back(7);
    EXPECT_EQ(MainScreenBadges::NewAvatar(data, c.opened), c.shown) << c.somethingNew << c.opened;
  }
}

// The rule has two halves. An unopened shop shows its badge in any case; an opened one needs a way
// to pay, by coins or by the free ones, and a row that can still be drawn.
TEST(MainScreenBadgeRules, GachaShowsForAnAffordableDrawOrFreeCoinsWhileARowIsLeft) {
  test::ScopedDataDir dir;
  Harness h;
  // Only the first row comes from the shop. Owning it sells the shop out although row 3 is still
  // missing, because that one is earned by playing.
  const std::vector<std::shared_ptr<AvatarData>> catalogue = {Row(26, AcquisitionCondition::Gacha),
                                                              Row(3, AcquisitionCondition::PlayCount)};
  struct Case {
    const char* what;
    bool affordable;
    bool freeCoinsReady;
    bool ownsTheGachaRow;
    bool opened;
    bool shown;
  } cases[] = {
      {"nothing to pay with", false, false, false, true, false},
      {"a draw is affordable", true, false, false, true, true},
      {"the free coins are ready", false, true, false, true, true},
      {"affordable but the shop is sold out", true, true, true, true, false},
      {"never opened, though nothing else holds", false, false, true, false, true},
  };
  for (const Case& c : cases) {
    GameData data;
    data.gachaCount = 2;
    // The coins sit right on the edge: exactly the price of the next draw is enough, one coin less
    // is not.
    data.point = c.affordable ? GameLogic::GachaCost(2) : GameLogic::GachaCost(2) - 1;
    // The free coins were taken just now, or long ago.
    data.lastAdRewardTimeList[static_cast<size_t>(AdRewardType::GachaCoin)] =
        c.freeCoinsReady ? 0 : DateTime::UtcNow().ToBinary();
    if (c.ownsTheGachaRow) data.AddAvatar(*catalogue[0]);
    EXPECT_EQ(MainScreenBadges::Gacha(data, catalogue, c.opened), c.shown) << c.what;
  }
}

// Takes the badges through the real screen: pressing a button stores that it was opened, and from
// then on the badge depends on whether there is something to see.
TEST(MainScreenBadges, TheStoreKeysHoldTheBadgesUntilTheButtonsArePressed) {
  RunFixture f;
  // A new player: both buttons have never been pressed.
  ASSERT_TRUE(f.gm->newAvatarBadgeObject);
  EXPECT_TRUE(f.gm->newAvatarBadgeObject->activeSelf());
  EXPECT_TRUE(f.gm->gachaBadgeObject->activeSelf());
  f.gm->OpenAvatarDialog();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt(MainScreenBadges::NewAvatarBadgeKey, 0), 1);
  // Closing the browser is what redraws the badge, so the change is checked after this call and
  // not after opening.
  f.gm->CloseAvatarDialog();
  EXPECT_FALSE(f.gm->newAvatarBadgeObject->activeSelf());
  // Something new since: the badge comes back when the browser closes.
  GameDataManager::GameData().newAvatarIdList.push_back(3);
  // The second close, without an opening in between, is enough to look at the list again.
  f.gm->CloseAvatarDialog();
  EXPECT_TRUE(f.gm->newAvatarBadgeObject->activeSelf());
  EXPECT_FLOAT_EQ(f.gm->cameraPivot->transform()->localPosition().y, MainScene::kCameraRestHeight);

  // Without this mark the shop would count as never opened, and its badge would stay on whatever
  // the coins say.
  MainScreenBadges::MarkGachaOpened();
  f.gm->ShowBadges();
  // 0 coins, the free coins were never taken: they are ready, and the shop has rows.
  EXPECT_TRUE(f.gm->gachaBadgeObject->activeSelf());
  // Taking the free coins starts their waiting time. With no coins in hand either, nothing is left
  // to pay with and the badge goes.
  GameDataManager::GameData().ShowedAdReward(AdRewardType::GachaCoin);
  f.gm->ShowBadges();
  EXPECT_FALSE(f.gm->gachaBadgeObject->activeSelf());
}

// ---- Pop-ups ---------------------------------------------------------------------------------

TEST(MainScreenPops, AtMostOnePopUpShowsAndTheOrderDecides) {
  // The registry is static and outlives a test, so it is emptied before use and again at the end.
  MainScreenParts::Clear();
  std::vector<std::string> asked;
  // Makes a check that notes its name when asked and gives a fixed answer. Name and answer are
  // copied into it, while the list is shared by reference, so it shows the order of the questions.
  auto check = [&](const char* name, bool shows) {
    return [&asked, name, shows] {
      asked.push_back(name);
      return shows;
    };
  };
  // Registered out of order: the skin event's mission (0), the gravity reward (2), the gravity
  // announcement (1).
  MainScreenParts::AddPopCheck(MainScreenParts::GravityRewardCoinPop, "reward", check("reward", true));
  MainScreenParts::AddPopCheck(MainScreenParts::SkinEventMissionPop, "skin", check("skin", false));
  MainScreenParts::AddPopCheck(MainScreenParts::GravityOpenPop, "open", check("open", true));
  // The checks run by their order number and stop at the first that shows something. "skin"
  // declines, "open" accepts, and so "reward" is not asked.
  EXPECT_TRUE(MainScreenParts::RunPopChecks());
  EXPECT_EQ(asked, (std::vector<std::string>{"skin", "open"}));
  // Registering a name again replaces it.
  MainScreenParts::AddPopCheck(MainScreenParts::GravityOpenPop, "open", check("open", false));
  asked.clear();
  // With "open" now declining, the question reaches "reward". The name appears once in the list,
  // which shows that the second registration did not add another check.
  EXPECT_TRUE(MainScreenParts::RunPopChecks());
  EXPECT_EQ(asked, (std::vector<std::string>{"skin", "open", "reward"}));
  MainScreenParts::Clear();
  EXPECT_FALSE(MainScreenParts::RunPopChecks());
}

// Walks through three loads of the main screen: one at the first launch, one at the second launch,
// and one more within the same process, of which only the middle one may ask for event pop-ups.
TEST(MainScreenPops, EventPopUpsRunOncePerProcessFromTheSecondLaunchOn) {
  RunFixture f;
  MainScreenParts::Clear();
  int skin = 0, pet = 0;
  MainScreenParts::AddEventPopup(MainScreenParts::SkinEventPopup, "skin", [&] {
    ++skin;
    return false;  // not running: the pet event's turn
  });
  MainScreenParts::AddEventPopup(MainScreenParts::PetEventPopup, "pet", [&] {
    ++pet;
    return true;
  });
  // The first launch: nothing.
  ASSERT_EQ(HuvrenUtils::LaunchCount(), 1);
  ReloadMain(f);
  f.h.RunSeconds(1.0);
  EXPECT_EQ(skin + pet, 0);
  // The second launch: half a second after the screen starts, once.
  EncryptedKeyValueStore::SetInt(HuvrenUtils::LaunchCountKey, 2);
  // The static flag marks the first main screen of a process. Setting it again before the reload
  // plays the part of a restarted app.
  GameManager::first = true;
  ReloadMain(f);
  // The reload's own six frames add up to 0.1 s, so the first look comes at most 0.4 s after the
  // screen starts and the second well past the half second.
  f.h.RunSeconds(0.3);
  EXPECT_EQ(skin + pet, 0);
  f.h.RunSeconds(0.4);
  EXPECT_EQ(skin, 1);
  // Both are asked once because the skin event answers that it is not running; had it returned
  // true, the pet event would not have had its turn.
  EXPECT_EQ(pet, 1);
  EXPECT_FALSE(GameManager::first);
  ReloadMain(f);
  f.h.RunSeconds(1.0);
  EXPECT_EQ(skin, 1);
  // The registered functions hold references to the counters of this test, so they have to go
  // before the counters do.
  MainScreenParts::Clear();
}

// A builder runs while the screen is being made, so it is registered first and the screen reloaded
// afterwards. It leaves its slot hidden, and the screen itself switches it on a little later and
// logs the impression.
TEST(MainScreenParts, APartsBuilderAddsItsEventButtonToTheScreensGroup) {
  MainScreenParts::Clear();
  RunFixture f;
  MainScreenParts::AddBuilder("events", [](MainScreenContext& context) {
    Button* button = MainScreenLayout::SideButton(context.eventColumn, "SkinEventButton", "UI/Icons/Star", "Event",
                                                  Color::white());
    // The slot is the object that is shown and hidden, so it and not the button goes into
    // activityButtons.
    GameObject* slot = MainScreenLayout::SlotOf(button);
    slot->SetActive(false);
    context.manager->activityButtons.push_back(slot);
  });
  ReloadMain(f);
  GameObject* slot = f.gm->activityButtons.at(0).Get();
  ASSERT_NE(slot, nullptr);
  // Clearing here leaves only what the wait below records, so the count of 1 means one impression
  // for this button.
  AnalyticsLog::Instance().ClearRecorded();
  f.h.RunSeconds(0.6);
  EXPECT_TRUE(slot->activeSelf());
  EXPECT_EQ(Events("Behavior", "activity_skin1", "impression"), 1);
  // A part that decides its buttons itself is asked instead.
  std::vector<bool> asked;
  // Once such a function is set, CheckOnline passes it the decision and leaves the buttons to it.
  MainScreenParts::SetEventButtons([&](bool active) { asked.push_back(active); });
  f.gm->CheckOnline();
  EXPECT_EQ(asked, std::vector<bool>{true});
  MainScreenParts::Clear();
}

// ---- Buttons and their screens ----------------------------------------------------------------

TEST(MainScreenGates, AButtonShowsOnlyOnceItsScreenIsRegistered) {
  RunFixture f;
  GameObject* slot = f.gm->missionButtonObject.Get();
  ASSERT_NE(slot, nullptr);
  // "ChallengeSwitch" is on by default, but there is no mission screen yet.
  EXPECT_FALSE(slot->activeSelf());
  // Even a direct request to show the slot is refused while its scene is unknown.
  SceneGate::Show(slot, true);
  EXPECT_FALSE(slot->activeSelf());
  EXPECT_FALSE(Named("CollectionButton")->activeInHierarchy());
  EXPECT_FALSE(Named("GachaButton")->activeInHierarchy());

  RegisterStandIn(f, "Mission");
  RegisterStandIn(f, "MissionLockDialog");
  RegisterStandIn(f, "Gacha");
  RegisterStandIn(f, "AvatarDialog");
  ReloadMain(f);
  // The slot is read from the new manager, as the earlier pointer belonged to the screen that was
  // replaced.
  EXPECT_TRUE(f.gm->missionButtonObject->activeSelf());
  EXPECT_TRUE(Named("CollectionButton")->activeInHierarchy());
  EXPECT_TRUE(Named("GachaButton")->activeInHierarchy());
  // Below a best of 50 the button carries the lock instead of its flag.
  EXPECT_TRUE(f.gm->missionLockObject->activeSelf());
  EXPECT_FALSE(f.gm->missionImageObject->activeSelf());

  // The scenes are still registered, so now the switch alone hides the button. CheckOnline applies
  // it without a reload.
  RemoteSettings::Instance().SetOverride("ChallengeSwitch", "off");
  f.gm->CheckOnline();
  EXPECT_FALSE(f.gm->missionButtonObject->activeSelf());
}

TEST(MainScreenGates, TheMissionButtonOpensTheLockBelowFiftyAndTheScreenFromThere) {
  RunFixture f;
  RegisterStandIn(f, "Mission");
  RegisterStandIn(f, "MissionLockDialog");
  ReloadMain(f);
  AnalyticsLog::Instance().ClearRecorded();
  // A real tap goes through the whole input path, so the Waiting state below also shows that the
  // press was not taken for a tap on the open title.
  f.h.Tap(CentreOf(Named("MissionButton")));
  f.h.Frames(4);
  EXPECT_NE(SceneManager::Instance().GetSceneByName("MissionLockDialog"), nullptr);
  EXPECT_EQ(Events("Behavior", "challenge", "click"), 1);
  EXPECT_EQ(f.gm->state, GameState::Waiting);

  // The lock dialog is still open, so the dialogs are reset before the main screen is loaded
  // again.
  DialogManager::ResetAll();
  // 50 is the first score that opens the missions, which puts the test on the edge of the rule.
  GameDataManager::GameData().highScore = 50;
  ReloadMain(f);
  EXPECT_FALSE(f.gm->missionLockObject->activeSelf());
  EXPECT_TRUE(f.gm->missionImageObject->activeSelf());
  f.gm->OnTransitionMission();
  f.h.Frames(4);
  EXPECT_NE(SceneManager::Instance().GetSceneByName("Mission"), nullptr);
  // The mission screen replaces the main one, so Main must no longer be loaded.
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("Main"), nullptr);
}

// Covers both ways into the mode: the lock panel's success, and an open mode by score or by the
// stored unlock.
TEST(MainScreenGates, TheGravityModeOpensByBestScoreOrItsLockPanel) {
  RunFixture f;
  RegisterStandIn(f, "Gravity");
  MainScreenParts::Clear();
  int lockShown = 0;
  std::function<void()> unlocked;
  // The screen hands the panel a function to call on success. The test keeps it and calls it
  // later, which separates showing the lock from loading the mode.
  MainScreenParts::SetGravityLockPanel([&](std::function<void()> then) {
    ++lockShown;
    unlocked = then;
  });
  f.gm->OnTransitionGravity();
  EXPECT_EQ(lockShown, 1);
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("Gravity"), nullptr);
  // The panel's video opened it: its success loads the mode.
  unlocked();
  f.h.Frames(3);
  EXPECT_NE(SceneManager::Instance().GetSceneByName("Gravity"), nullptr);
  MainScreenParts::Clear();

  // Running the function loaded the mode but stored no unlock, so the mode still counts as closed
  // until the score or the key says otherwise.
  EXPECT_FALSE(GameManager::GravityOpen());
  GameDataManager::GameData().highScore = 80;
  EXPECT_TRUE(GameManager::GravityOpen());
  // The score goes back to 0 so that the stored key alone has to open the mode.
  GameDataManager::GameData().highScore = 0;
  EncryptedKeyValueStore::SetInt(GameManager::GravityUnlockKey, 1);
  EXPECT_TRUE(GameManager::GravityOpen());
}

// Each switch is tried both ways on a fresh fixture, so a hidden button is the work of its switch
// and not left over from another row.
TEST(MainScreenSwitches, TheRemoteSwitchesShowAndHideTheButtons) {
  struct Case {
    const char* key;
    const char* value;
    const char* button;
    bool shown;
  } cases[] = {
      {"Leaderboard", "on", "LeaderboardButton", true},     {"Leaderboard", "off", "LeaderboardButton", false},
      {"PropsOutside", "on", "ItemButton", true},           {"PropsOutside", "off", "ItemButton", false},
      {"BoolOppo", "1", "MoreGameButton", true},            {"BoolOppo", "0", "MoreGameButton", false},
  };
  for (const Case& c : cases) {
    RunFixture f;
    RemoteSettings::Instance().SetOverride(c.key, c.value);
    // The override is set on a screen that already exists, so the reload is needed for the buttons
    // to follow it.
    ReloadMain(f);
    GameObject* button = Named(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_EQ(button->activeInHierarchy(), c.shown) << c.key << "=" << c.value;
  }
  // Without pets, the record's pet is the no-pet row.
  RunFixture f;
  GameDataManager::GameData().petId = 2002;
  RemoteSettings::Instance().SetOverride("Pet", "off");
  // Turning pets off does more than hide things: the chosen pet in the player's record is itself
  // replaced by the default id.
  f.gm->CheckOnline();
  EXPECT_EQ(GameDataManager::GameData().petId, Const::DefaultPetId);
}

TEST(MainScreenTitle, TheTitleShowsTheLetteringOfTheLanguageGroup) {
  struct Case {
    SystemLanguage language;
    // Index into titleImageArray. Both written forms of Chinese share picture 2, while the plain
    // Chinese value falls to 1 along with English.
    size_t shown;
  } cases[] = {{SystemLanguage::Japanese, 0},
               {SystemLanguage::English, 1},
               {SystemLanguage::ChineseSimplified, 2},
               {SystemLanguage::ChineseTraditional, 2},
               {SystemLanguage::Chinese, 1}};
  for (const Case& c : cases) {
    // The language is set before the fixture is built, because the screen picks its title while it
    // starts.
    DeviceLanguage::SetOverride(c.language);
    RunFixture f;
    ASSERT_EQ(f.gm->titleImageArray.size(), 3u);
    // Goes over all three pictures, so it also catches a second one left on beside the right one.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(f.gm->titleImageArray[i]->activeSelf(), i == c.shown) << i;
  }
  // The override is global, so it is removed for the tests that follow.
  DeviceLanguage::SetOverride(std::nullopt);
}

TEST(MainScreenTitle, TheBestScoreLabelAndNumberNeverOverlap) {
  // One, three and six digits: the number gets wider with each, and the row has to make room for
  // it.
  for (int best : {7, 677, 123456}) {
    RunFixture f;
    GameDataManager::GameData().highScore = best;
    ReloadMain(f);
    Canvas::ForceUpdateCanvases();
    GameObject* row = f.score().highScoreObject.Get();
    ASSERT_TRUE(row && row->activeInHierarchy());
    auto* label = dynamic_cast<RectTransform*>(row->transform()->Find("BestLabel"));
    auto* number = dynamic_cast<RectTransform*>(row->transform()->Find("BestNumber"));
    ASSERT_TRUE(label && number);
    const Rect a = label->worldRect();
    const Rect b = number->worldRect();
    // The label's right edge may touch the number's left edge but not pass it.
    EXPECT_LE(a.x + a.width, b.x) << best;
    // Each rectangle holds its words.
    EXPECT_GE(label->rect().width + 0.5f, label->gameObject()->GetComponent<Text>()->preferredWidth()) << best;
    EXPECT_GE(number->rect().width + 0.5f, number->gameObject()->GetComponent<Text>()->preferredWidth()) << best;
  }
}

// ---- The title's tap rule --------------------------------------------------------------------

TEST(MainScreenTapRule, TheOpenTitleStartsTheRunWithoutAJump) {
  // Both inputs must do the same: start the run, count the game once, and not also be taken as her
  // first jump, which would throw her off the ground at once.
  struct Case {
    const char* what;
    bool space;
  } cases[] = {{"a tap on the open field", false}, {"Space", true}};
  for (const Case& c : cases) {
    RunFixture f;
    ASSERT_EQ(f.gm->state, GameState::Waiting);
    AnalyticsLog::Instance().ClearRecorded();
    if (c.space) f.h.PressKey(KeyCode::Space);
    else f.h.Tap({375, 1000});
    f.h.Frames(2);
    EXPECT_EQ(f.gm->state, GameState::Jumping) << c.what;
    EXPECT_FALSE(f.girl().IsJumping()) << c.what;
    EXPECT_EQ(Events("Stage", "game", "count"), 1) << c.what;
  }
}

// Checks two different guards: a tap that lands on a button goes to that button, and an open
// dialog holds back both touch and keyboard.
TEST(MainScreenTapRule, NothingStartsWhileSomethingElseHasTheScreen) {
  RunFixture f;
  // A button's tap is the button's.
  f.h.Tap(CentreOf(Named("SettingsButton")));
  f.h.Frames(4);
  EXPECT_EQ(f.gm->state, GameState::Waiting);
  ASSERT_NE(SceneManager::Instance().GetSceneByName("SettingsDialog"), nullptr);
  // With the dialog up, neither a tap on its dim nor Space starts anything.
  f.h.Tap({375, 1250});
  f.h.Frames(2);
  f.h.PressKey(KeyCode::Space);
  f.h.Frames(2);
  EXPECT_EQ(f.gm->state, GameState::Waiting);
}

}  // namespace
}  // namespace wobu::run_test

namespace wobu::run_test {
namespace {

// ---- Saving ------------------------------------------------------------------------------------

TEST(MainScreenSaving, APauseSavesButNotWhileTheScreenIsStillOpening) {
  RunFixture f;
  // ReloadMain is not used here because its six frames would carry the screen past its opening,
  // the very state this part needs.
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h.Frame();
  GameData& data = GameDataManager::GameData();
  ASSERT_TRUE(GameManager::Instance()->isOpening);
  // The zero serves as a marker: a save writes the time, so a value still at 0 after the pause
  // shows that nothing was saved.
  data.lastPlayTime = 0;
  f.h.engine().SetApplicationPaused(true);
  f.h.engine().SetApplicationPaused(false);
  EXPECT_EQ(data.lastPlayTime, 0);
  f.h.Frames(4);
  ASSERT_FALSE(GameManager::Instance()->isOpening);
  // The coins are changed in PointManager and not in the record, so finding 55 in the record shows
  // that the pause carried them over before saving.
  PointManager::ownPoint = 55;
  f.h.engine().SetApplicationPaused(true);
  EXPECT_TRUE(GameManager::Instance()->isPause);
  EXPECT_NE(data.lastPlayTime, 0);
  EXPECT_EQ(data.point, 55);
  f.h.engine().SetApplicationPaused(false);
  EXPECT_FALSE(GameManager::Instance()->isPause);
}

// ---- The ranking -------------------------------------------------------------------------------

TEST(MainScreenRanking, TheBoardShowsTheBestReportedAtSignInAndAfterANewBest) {
  // Sign-in state and scores are static, so they are reset before the fixture starts the game and
  // again at the end.
  GameCenterManager::ResetForTests();
  SocialPlatform::ResetForTests();
  RunFixture f;
  GameDataManager::GameData().highScore = 41;
  // The sign-in answers after a moment and reports the record's best.
  GameCenterManager::initFlg = false;
  GameCenterManager::Init();
  // The answer comes after kAnswerSeconds; the extra 0.2 s makes sure it has arrived.
  f.h.RunSeconds(SocialPlatform::kAnswerSeconds + 0.2);
  ASSERT_TRUE(GameCenterManager::GameCenterState);
  EXPECT_EQ(SocialPlatform::bestReportedScore(), 41);
  // A lower score leaves the board as it is.
  GameCenterManager::ReportScore(12);
  EXPECT_EQ(SocialPlatform::bestReportedScore(), 41);

  f.h.Tap(CentreOf(Named("LeaderboardButton")));
  f.h.Frames(30);
  LeaderboardBoard* board = GameObject::FindObjectOfType<LeaderboardBoard>();
  // The board is looked up after 30 frames, which give it time to open, and its number must be the
  // reported 41 and not the 12.
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->entry->activeSelf());
  EXPECT_EQ(board->scoreText->text(), "41");
  EXPECT_EQ(f.gm->state, GameState::Waiting);
  // The back key closes it, and nothing else.
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(40);
  EXPECT_EQ(GameObject::FindObjectOfType<LeaderboardBoard>(), nullptr);
  EXPECT_EQ(SceneManager::Instance().GetSceneByName("ApplicationExitConfirmDialog"), nullptr);
  GameCenterManager::ResetForTests();
  SocialPlatform::ResetForTests();
}

TEST(MainScreenRanking, APlayerWhoIsNotSignedInSeesTheNotice) {
  GameCenterManager::ResetForTests();
  SocialPlatform::ResetForTests();
  // This has to stand between the reset and the fixture: the reset comes first so as not to undo
  // it, and the game has to meet it when it tries to sign in.
  SocialPlatform::SetSignInSucceeds(false);
  RunFixture f;
  f.h.RunSeconds(SocialPlatform::kAnswerSeconds + 0.2);
  f.h.Tap(CentreOf(Named("LeaderboardButton")));
  f.h.Frames(30);
  // The same button leads to the notice instead of the board, so both are checked: one present,
  // the other absent.
  EXPECT_NE(GameObject::FindObjectOfType<GameCenterPanel>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<LeaderboardBoard>(), nullptr);
  GameCenterManager::ResetForTests();
  SocialPlatform::ResetForTests();
}

}  // namespace
}  // namespace wobu::run_test

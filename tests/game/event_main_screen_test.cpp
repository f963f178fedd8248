// The events on the main screen: the event button of the event that comes first, the way to
// the event screens and between them, the finished-mission pop-up, the daily pop-up of a later
// launch (after any grant dialog), the buttons during a run, and the cross-promotion's second visit.
#include <gtest/gtest.h>

#include "EventFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "events/coordination/ActivityButtons.h"
#include "events/pet/PetActivityManager.h"
#include "events/skin/SkinActivityManager.h"
#include "events/skin/SkinActivityPanel.h"

namespace wobu::event_test {
namespace {

Button* Named(const std::string& name) {
  for (Button* b : GameObject::FindObjectsOfType<Button>())
    if (b->gameObject()->name() == name) return b;
  return nullptr;
}

bool SlotShown(const std::string& button) {
  Button* b = Named(button);
  return b && b->gameObject()->activeInHierarchy();
}

std::string ActiveScene() { return SceneManager::Instance().GetActiveScene()->name(); }

void PressAndWait(EventFixture& f, const std::string& button) {
  Button* b = Named(button);
  ASSERT_NE(b, nullptr) << button;
  b->Press();
  f.h().Frames(4);
}

TEST(EventMainScreen, TheFirstEventsButtonLeadsToItsScreenAndTheScreensLinkToEachOther) {
  EventFixture f;
  f.LoadMain();
  f.h().RunSeconds(1.0);
  // A first launch: the skin event runs, the pet event waits for the next day.
  EXPECT_TRUE(SlotShown("SkinActivityButton"));
  EXPECT_FALSE(SlotShown("PetActivityButton"));
  EXPECT_EQ(ActivityManager::Instance()->GetFirstType(), ActivityManager::Type::Skin);
  PressAndWait(f, "SkinActivityButton");
  EXPECT_EQ(ActiveScene(), "SkinActivity");
  EXPECT_FALSE(SkinActivityManager::Instance()->leftSide->activeSelf());
  EXPECT_FALSE(SkinActivityManager::Instance()->rightSide->activeSelf());
  PressAndWait(f, "BackButton");
  EXPECT_EQ(ActiveScene(), "Main");

  // A later launch: both run, the pet event ends sooner, so its button is the one shown.
  f.Restart();
  EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey, static_cast<int>(PetStatus::on_current));
  EventTimes::Write(PetActivityData::PetActivityEndTimeKey, EventTimes::Now().AddDays(1));
  EventTimes::Write(SkinActivityData::ActivityEndTimeKey, EventTimes::Now().AddDays(2));
  f.LoadMain();
  f.h().RunSeconds(1.0);
  if (SkinActivityPanel::IsOpen()) SkinActivityPanel::Instance()->OnClose();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(SlotShown("SkinActivityButton"));
  EXPECT_TRUE(SlotShown("PetActivityButton"));
  PressAndWait(f, "PetActivityButton");
  ASSERT_EQ(ActiveScene(), "PetActivity");
  EXPECT_FALSE(PetActivityManager::Instance()->leftSide->activeSelf());
  EXPECT_TRUE(PetActivityManager::Instance()->rightSide->activeSelf());
  PressAndWait(f, "RightButton");
  ASSERT_EQ(ActiveScene(), "SkinActivity");
  EXPECT_TRUE(SkinActivityManager::Instance()->leftSide->activeSelf());
  EXPECT_FALSE(SkinActivityManager::Instance()->rightSide->activeSelf());
  PressAndWait(f, "LeftButton");
  EXPECT_EQ(ActiveScene(), "PetActivity");
}

TEST(EventMainScreen, AReachedScoreSendsThePlayerToTheEventOnce) {
  EventFixture f;
  f.LoadMain();
  SkinActivityData::Instance()->AddRunScore(350);
  // The main screen opens afresh after the run.
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h().Frames(6);
  EXPECT_EQ(ActiveScene(), "SkinActivity");
  EXPECT_EQ(SkinActivityData::ActivityFinishMissionPop(), 1);
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h().Frames(6);
  EXPECT_EQ(ActiveScene(), "Main") << "announced once";
}

TEST(EventMainScreen, ALaterLaunchShowsTheDailyPopUpAndARunHidesTheButtons) {
  EventFixture f;
  f.LoadMain();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(SkinActivityPanel::IsOpen()) << "not on the first launch";
  f.Restart();
  f.LoadMain();
  f.h().RunSeconds(1.0);
  ASSERT_TRUE(SkinActivityPanel::IsOpen());
  PressAndWait(f, "GoButton");
  EXPECT_EQ(ActiveScene(), "SkinActivity");
  f.Restart();
  f.LoadMain();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(SkinActivityPanel::IsOpen()) << "once a day";
  // During a run the event button gives way.
  EXPECT_TRUE(SlotShown("SkinActivityButton"));
  GameManager::Instance()->OnBeginJump();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(SlotShown("SkinActivityButton"));
}

TEST(EventMainScreen, TheDailyPopUpWaitsForAGrantDialogAndARunGivesItUp) {
  EventFixture f;
  f.LoadMain();
  f.h().RunSeconds(1.0);
  // A grant dialog hides the main screen's canvas while it is up.
  const auto canvas = [] { return GameManager::Instance()->canvas->gameObject(); };
  for (bool run : {true, false}) {
    SCOPED_TRACE(run ? "a run starts meanwhile" : "the dialog closes");
    f.Restart();
    f.LoadMain();
    canvas()->SetActive(false);
    f.h().RunSeconds(2.0);
    EXPECT_FALSE(SkinActivityPanel::IsOpen()) << "never over the dialog";
    if (run) GameManager::playing = true;
    canvas()->SetActive(true);
    f.h().RunSeconds(0.5);
    EXPECT_EQ(SkinActivityPanel::IsOpen(), !run);
    EXPECT_EQ(SkinActivityData::ActivityTodayPop(), run ? 0 : 1) << "unseen today until it shows";
    GameManager::playing = false;
  }
}

TEST(EventMainScreen, TheCrossPromotionAppearsFromTheSecondVisitOfALaterLaunch) {
  EventFixture f;
  f.LoadMain();
  EXPECT_FALSE(SlotShown("CrossPromoButton")) << "never during the first launch";
  f.Restart();
  f.LoadMain();
  EXPECT_FALSE(SlotShown("CrossPromoButton"));
  TransitionManager::Instance()->LoadScene(GameScenes::Main);
  f.h().Frames(6);
  EXPECT_TRUE(SlotShown("CrossPromoButton"));
  EXPECT_EQ(AnalyticsLog::Instance().Count({{"second", "crosspromotion"}, {"third", "impression"}}), 1);
}

}  // namespace
}  // namespace wobu::event_test

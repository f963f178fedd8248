// The skin event on the simulated UTC clock: a fresh install through all three events, the
// window boundaries, restarts in the middle of each window, the ownership check and what the
// collection's detail page is told.
#include <gtest/gtest.h>

#include "EventFixture.h"
#include "events/skin/SkinActivityButton.h"

namespace wobu::event_test {
namespace {

constexpr int kCastleGirl = 66, kBeachGirl = 67, kChristmasGirl = 72;
constexpr int kCastleStage = 1010, kBeachStage = 1011, kChristmasStage = 1015;

DateTime StoredEnd() { return *EventTimes::Read(SkinActivityData::ActivityEndTimeKey); }
DateTime StoredForenoticeEnd() { return *EventTimes::Read(SkinActivityData::ForenoticeEndTimeKey); }

void ExpectRunning(EventFixture& f, int index, DateTime end) {
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), index);
  EXPECT_EQ(StoredEnd(), end);
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 0);
  EXPECT_EQ(SkinActivityData::ActivityTotalVideoCount(), 0);
  EXPECT_EQ(f.skin().GetGirlID(), SkinActivityData::GetGirlID(index));
}

TEST(SkinEvent, AFreshInstallGoesThroughAllThreeEvents) {
  EventFixture f;
  const DateTime start = EventTimes::Now();
  f.MainScreen();
  ExpectRunning(f, 0, start.AddDays(3));
  EXPECT_EQ(f.skin().girlValue, 300) << "the Castle dress's threshold";

  // Every run's score counts while the event runs.
  f.skin().AddRunScore(120);
  f.skin().AddRunScore(200);
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 320);
  EXPECT_TRUE(f.skin().CheckActivityMissionFinishAndPop());

  // A restart in the middle of the window keeps everything.
  f.Play(3600);
  f.Restart();
  f.MainScreen();
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
  EXPECT_EQ(StoredEnd(), start.AddDays(3));
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 320);

  // Both rewards claimed: the event is over and a 12-hour forenotice announces the next one.
  f.Own(kCastleGirl);
  f.Own(kCastleStage);
  f.MainScreen();
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_forenotice);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
  const DateTime noticeEnd = StoredForenoticeEnd();
  EXPECT_EQ(noticeEnd, EventTimes::Now().AddHours(12));

  // A restart during the forenotice keeps it; a second before its end it still runs.
  f.Restart();
  f.MainScreen();
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_forenotice);
  EXPECT_EQ(StoredForenoticeEnd(), noticeEnd);
  f.PlayUntil(noticeEnd, -2.2);
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_forenotice);
  f.PlayUntil(noticeEnd, 0.0);
  const DateTime beachStart = noticeEnd;
  ExpectRunning(f, 1, beachStart.AddDays(3));
  EXPECT_EQ(f.skin().girlValue, 500);

  // Beach: only the stage claimed. A second before the end it still runs; at the end the next
  // event starts at once, without a forenotice.
  f.Own(kBeachStage);
  f.skin().AddRunScore(90);
  f.PlayUntil(beachStart.AddDays(3), -2.2);
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
  f.PlayUntil(beachStart.AddDays(3), 0.0);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 2);
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 0);
  const DateTime christmasEnd = StoredEnd();
  EXPECT_NEAR((christmasEnd - beachStart.AddDays(3)).TotalDays(), 3.0, 2.0 / 86400);

  // Christmas, restarted in its middle, then over with nothing claimed: the feature ends.
  f.Play(600);
  f.Restart();
  f.MainScreen();
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
  EXPECT_EQ(StoredEnd(), christmasEnd);
  f.PlayUntil(christmasEnd, 0.0);
  EXPECT_TRUE(f.skin().AllClear);
  EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::off);
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_current_finish);
  // The missed rows go to the collection's video panel.
  EXPECT_EQ(f.skin().CheckAvatarDetailButtonStatus(*f.Row(kCastleGirl)), SkinActivityData::ButtonStatus::VideoGet);
  EXPECT_EQ(f.skin().CheckAvatarDetailButtonStatus(*f.Row(kBeachGirl)), SkinActivityData::ButtonStatus::VideoGet);
  EXPECT_EQ(f.skin().CheckAvatarDetailButtonStatus(*f.Row(kChristmasStage)), SkinActivityData::ButtonStatus::VideoGet);

  // And on the next start it stays over.
  f.Restart();
  f.MainScreen();
  EXPECT_TRUE(f.skin().AllClear);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 2);
  f.skin().AddRunScore(50);
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 0);
}

TEST(SkinEvent, AnEventThatEndedWhileTheGameWasClosedIsFollowedAtOnce) {
  struct Case {
    const char* what;
    SkinStatus stored;
  };
  for (const Case c : {Case{"the end passed while closed", SkinStatus::on_current},
                       Case{"the game stopped as the event ended", SkinStatus::on_current_finish}}) {
    SCOPED_TRACE(c.what);
    EventFixture f;
    f.MainScreen();
    f.skin().AddRunScore(40);
    const DateTime end = StoredEnd();
    EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, static_cast<int>(c.stored));
    f.Restart();
    f.Away((end - DateTime::UtcNow()).TotalSeconds() + 3600);
    f.MainScreen();
    f.Play(1.2);
    EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
    EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
    EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 0);
    EXPECT_NEAR((EventTimes::Now().AddDays(3) - StoredEnd()).TotalSeconds(), 0.0, 2.0);
  }
}

TEST(SkinEvent, TheSwitchAndTheOwnershipCheck) {
  {
    SCOPED_TRACE("with the switch off nothing starts and runs do not count");
    EventFixture f;
    RemoteSettings::Instance().SetOverride("ActivityABTestSwitch", "off");
    f.MainScreen();
    EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::off);
    EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::off);
    f.skin().AddRunScore(120);
    EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 0);
    EXPECT_EQ(f.skin().CheckAvatarDetailButtonStatus(*f.Row(kCastleGirl)), SkinActivityData::ButtonStatus::None);
  }
  {
    SCOPED_TRACE("an event whose rows are both owned is skipped");
    EventFixture f;
    f.Own(kCastleGirl);
    f.Own(kCastleStage);
    f.MainScreen();
    EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 1);
    EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
    EXPECT_EQ(f.skin().GetGirlID(), kBeachGirl);
  }
  {
    SCOPED_TRACE("the switch off in the middle leaves the stored state alone");
    EventFixture f;
    f.MainScreen();
    f.skin().AddRunScore(70);
    RemoteSettings::Instance().SetOverride("ActivityABTestSwitch", "off");
    EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::off);
    f.skin().AddRunScore(70);
    RemoteSettings::Instance().ClearOverrides();
    EXPECT_EQ(f.skin().GetActivityStatus(), SkinStatus::on_current);
    EXPECT_EQ(SkinActivityData::ActivityTotalScore(), 70);
  }
}

TEST(SkinEvent, TheDetailPageIsToldWhereEachEventRowStands) {
  EventFixture f;
  f.MainScreen();
  using B = SkinActivityData::ButtonStatus;
  struct Case {
    int id;
    B expected;
  };
  for (const Case c : {Case{kCastleGirl, B::transitionToActivity}, Case{kCastleStage, B::transitionToActivity},
                       Case{kBeachStage, B::ActivityOff}, Case{kChristmasGirl, B::ActivityOff}, Case{1, B::None},
                       Case{1002, B::None}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(f.skin().CheckAvatarDetailButtonStatus(*f.Row(c.id)), c.expected);
  }
}

TEST(SkinEvent, StoredValuesFromOutsideAreReadSafely) {
  EventFixture f;
  f.MainScreen();
  const DateTime end = StoredEnd();
  struct Case {
    const char* what;
    const char* text;
    bool restarts;  // the end is taken afresh: now + 3 days
  };
  for (const Case c : {Case{"not a date", "soon", true}, Case{"empty", "", true},
                       Case{"beyond the event's length", "9999/12/31 23:59:59", true},
                       Case{"the stored end", nullptr, false}}) {
    SCOPED_TRACE(c.what);
    if (c.text) HuvrenUtils::SetString(SkinActivityData::ActivityEndTimeKey, c.text);
    else EventTimes::Write(SkinActivityData::ActivityEndTimeKey, end);
    EXPECT_EQ(SkinActivityData::ActivityEndTime(), c.restarts ? EventTimes::Now().AddDays(3) : end);
  }
  // An index or a status out of range reads as the nearest event and as off.
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityTypeIntValueKey, 99);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 2);
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityTypeIntValueKey, -4);
  EXPECT_EQ(SkinActivityData::ActivityTypeIntValue(), 0);
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, 42);
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::off);
  // Remote lengths are kept within reason: outside the setting's own range its default holds,
  // inside it the events' longest period.
  RemoteSettings::Instance().SetOverride("ActivityDays", "-3");
  EXPECT_EQ(EventTimes::ActivityLength().TotalDays(), 3.0);
  RemoteSettings::Instance().SetOverride("ActivityDays", "200");
  EXPECT_EQ(EventTimes::ActivityLength().TotalDays(), EventTimes::MaxActivityDays);
  RemoteSettings::Instance().SetOverride("ActivityForenoticeHours", "-1");
  EXPECT_EQ(EventTimes::ForenoticeLength().TotalHours(), 12.0);
  RemoteSettings::Instance().SetOverride("ActivityForenoticeHours", "0");
  EXPECT_EQ(EventTimes::ForenoticeLength().TotalHours(), 0.0);
  // A score never overflows.
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, static_cast<int>(SkinStatus::on_current));
  SkinActivityData::SetActivityTotalScore(INT32_MAX - 5);
  f.skin().AddRunScore(100);
  EXPECT_EQ(SkinActivityData::ActivityTotalScore(), INT32_MAX);
}

}  // namespace
}  // namespace wobu::event_test

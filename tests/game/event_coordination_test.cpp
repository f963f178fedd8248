// The two events side by side: which comes first, the main screen's event buttons, the daily
// pop-ups, the forenotice that waits for the title screen, the more-games red dot and the
// cross-promotion button.
#include <gtest/gtest.h>

#include <vector>

#include "EventFixture.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/coordination/ActivityButtons.h"
#include "events/coordination/RedPotManager.h"
#include "events/pet/PetActivityButton.h"
#include "events/pet/PetActivityPanel.h"
#include "events/skin/SkinActivityButton.h"
#include "events/skin/SkinActivityPanel.h"
#include "services/device/UrlOpener.h"
#include "services/promo/CrossPromoApps.h"

namespace wobu::event_test {
namespace {

using Type = ActivityManager::Type;

void RunBoth(TimeSpan petLeft, TimeSpan skinLeft) {
  EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey, static_cast<int>(PetStatus::on_current));
  EventTimes::Write(PetActivityData::PetActivityEndTimeKey, EventTimes::Now() + petLeft);
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, static_cast<int>(SkinStatus::on_current));
  EventTimes::Write(SkinActivityData::ActivityEndTimeKey, EventTimes::Now() + skinLeft);
}

TEST(EventCoordination, TheEventThatEndsSoonerComesFirst) {
  struct Case {
    const char* what;
    bool pet, skin;
    int petHours, skinHours;
    Type first, second;
  };
  for (const Case c : {Case{"pet ends in 1 day, skin in 2", true, true, 24, 48, Type::Pet, Type::Skin},
                       Case{"skin ends sooner", true, true, 48, 24, Type::Skin, Type::Pet},
                       Case{"equal ends put the skin event first", true, true, 30, 30, Type::Skin, Type::Pet},
                       Case{"only the skin event", false, true, 0, 24, Type::Skin, Type::None},
                       Case{"only the pet event", true, false, 24, 0, Type::Pet, Type::None},
                       Case{"neither", false, false, 0, 0, Type::None, Type::None}}) {
    SCOPED_TRACE(c.what);
    EventFixture f;
    f.Restart();
    RunBoth(TimeSpan(0, c.petHours, 0, 0), TimeSpan(0, c.skinHours, 0, 0));
    if (!c.pet) EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey, static_cast<int>(PetStatus::on_current_finish));
    if (!c.skin) RemoteSettings::Instance().SetOverride("ActivityABTestSwitch", "off");
    ActivityManager& m = *ActivityManager::Instance();
    const auto types = m.Types();
    EXPECT_EQ(types[0], c.first);
    EXPECT_EQ(types[1], c.second);
    // The first event's screen links right to the second; the second's left to the first.
    if (c.second != Type::None) {
      EXPECT_EQ(m.RightType(c.first), c.second);
      EXPECT_EQ(m.LeftType(c.second), c.first);
      EXPECT_EQ(m.LeftType(c.first), Type::None);
      EXPECT_EQ(m.RightType(c.second), Type::None);
    } else if (c.first != Type::None) {
      EXPECT_EQ(m.LeftType(c.first), Type::None);
      EXPECT_EQ(m.RightType(c.first), Type::None);
    }
  }
}

// The main screen's two event buttons under one ActivityButtons, as the main screen holds them.
struct Buttons {
  Buttons() {
    GameObject* root = GameObject::Create("EventButtons");
    group = root->AddComponent<ActivityButtons>();
    GameObject* s = GameObject::Create("SkinActivityButton", root->transform());
    skin = s->AddComponent<SkinActivityButton>();
    skin->m_timeText = s->AddComponent<Text>();
    GameObject* p = GameObject::Create("PetActivityButton", root->transform());
    pet = p->AddComponent<PetActivityButton>();
    pet->m_timeText = p->AddComponent<Text>();
    skin->activityButtons = group;
    pet->activityButtons = group;
    group->skinActivityButton = skin;
    group->petActivityButton = pet;
  }
  bool SkinShown() const { return skin->gameObject()->activeSelf(); }
  bool PetShown() const { return pet->gameObject()->activeSelf(); }
  ActivityButtons* group;
  SkinActivityButton* skin;
  PetActivityButton* pet;
};

TEST(EventCoordination, TheMainScreenShowsTheFirstEventsButton) {
  EventFixture f;
  f.Restart();
  RunBoth(TimeSpan(1, 0, 0, 0), TimeSpan(2, 0, 0, 0));
  SkinActivityData::Instance()->Init();
  Buttons b;
  f.h().Frames(2);
  b.group->SetActivityButton(true);
  EXPECT_FALSE(b.SkinShown());
  EXPECT_TRUE(b.PetShown());
  f.h().Frames(2);
  EXPECT_EQ(b.pet->m_timeText->text(), "1d") << "the short time left";
  b.group->SetActivityButton(false);
  EXPECT_FALSE(b.SkinShown());
  EXPECT_FALSE(b.PetShown());

  // The pet event over: its button makes way for the skin event's.
  EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey, static_cast<int>(PetStatus::on_current_finish));
  b.group->SetActivityButton(true);
  EXPECT_TRUE(b.SkinShown());
  EXPECT_FALSE(b.PetShown());
  f.h().RunSeconds(1.1);
  EXPECT_EQ(b.skin->m_timeText->text(), "1d") << "the largest whole unit";
  // A forenotice keeps the button, without a time.
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, static_cast<int>(SkinStatus::on_forenotice));
  f.h().RunSeconds(1.1);
  EXPECT_TRUE(b.SkinShown());
  EXPECT_EQ(b.skin->m_timeText->text(), "");
  // With the switch off the button goes at its next refresh.
  RemoteSettings::Instance().SetOverride("ActivityABTestSwitch", "off");
  f.h().RunSeconds(1.1);
  EXPECT_FALSE(b.SkinShown());
}

TEST(EventCoordination, EachEventsPopUpShowsOncePerDay) {
  EventFixture f;
  f.Restart();
  RunBoth(TimeSpan(3, 0, 0, 0), TimeSpan(3, 0, 0, 0));
  SkinActivityData::Instance()->Init();
  // The main screen's order: the skin event's, else the pet event's.
  auto popUp = [] { return SkinActivityPanel::TryOpenDailyPop() || PetActivityPanel::TryOpenDailyPop(); };
  EXPECT_TRUE(popUp());
  EXPECT_TRUE(SkinActivityPanel::IsOpen());
  EXPECT_FALSE(PetActivityPanel::IsOpen());
  SkinActivityPanel::Instance()->OnClose();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(SkinActivityPanel::IsOpen());
  // The same day: the skin event has shown its own, so the pet event's comes next, then none.
  EXPECT_TRUE(popUp());
  EXPECT_TRUE(PetActivityPanel::IsOpen());
  PetActivityPanel::Instance()->OnClose();
  f.h().RunSeconds(1.0);
  EXPECT_FALSE(popUp());
  // A restart the same day changes nothing; the next day the skin event's shows again.
  f.Restart();
  EXPECT_FALSE(popUp());
  const DateTime local = DateTime::UtcNow().ToLocalTime();
  f.Away((local.Date().AddDays(1) - local).TotalSeconds() + 60);
  EXPECT_TRUE(SkinActivityPanel::TryOpenDailyPop());
}

TEST(EventCoordination, TheForenoticeNeverCoversARun) {
  EventFixture f;
  f.LoadMain();
  f.Own(66);
  f.Own(1010);
  // The event ends in the middle of a run: the forenotice waits for the title screen.
  GameManager::playing = true;
  SkinActivityData::Instance()->CheckAllActivitySkinGet();
  EXPECT_EQ(SkinActivityData::StoredStatus(), SkinStatus::on_forenotice);
  EXPECT_FALSE(SkinActivityPanel::IsOpen());
  GameManager::playing = false;
  EventScenes::MainScreenStarted();
  EXPECT_TRUE(SkinActivityPanel::IsOpen());
  EXPECT_EQ(SkinActivityData::ActivityTodayPop(), 1);
  f.h().Frames(2);
  EXPECT_FALSE(SkinActivityPanel::Instance()->forenoticeTime->text().empty()) << "its countdown runs";
}

TEST(EventCoordination, TheRedDotShowsOncePerRaisedNumber) {
  struct Case {
    const char* what;
    const char* remote;  // nullptr: the built-in "0"
    int stored;
    bool dot;
    int storedAfterClick;
  };
  for (const Case c : {Case{"raised from 1 to 2", "2", 1, true, 2}, Case{"seen already", "2", 2, false, 2},
                       Case{"the built-in 0", nullptr, 0, false, 0}, Case{"empty means 1", "", 0, true, 1},
                       Case{"not a number", "lots", 0, false, 0}}) {
    SCOPED_TRACE(c.what);
    EventFixture f;
    std::vector<std::string> opened;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    if (c.remote) RemoteSettings::Instance().SetOverride("getmoregames", c.remote);
    RemoteSettings::Instance().SetOverride("url_more_games", "https://games.example/more");
    PlayerPrefs::SetInt(RedPotManager::GmsFlagKey, c.stored);
    GameObject* red = GameObject::Create("Red");
    RedPotManager& dot = *RedPotManager::Instance();
    EXPECT_EQ(dot.BoolRedPodShow(), c.dot);
    dot.OnClick(red);
    EXPECT_EQ(PlayerPrefs::GetInt(RedPotManager::GmsFlagKey, -1), c.storedAfterClick);
    EXPECT_FALSE(red->activeSelf());
    EXPECT_FALSE(dot.BoolRedPodShow());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://games.example/more");
    EXPECT_EQ(AnalyticsLog::Instance().Count({{"first", "Behavior"}, {"second", c.dot ? "moregames_red" : "moregames_initiative"}}), 1);
    UrlOpener::SetLauncher(nullptr);
  }
}

TEST(EventCoordination, TheCrossPromotionWaitsForASecondVisitAfterTheFirstLaunch) {
  EventFixture f;
  std::vector<std::string> opened;
  UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  // As the main screen builds it: the fields are set before it wakes.
  auto make = [] {
    CrossPromo* promo = nullptr;
    {
      BuildScope scope;
      GameObject* go = GameObject::Create("CrossPromo");
      promo = go->AddComponent<CrossPromo>();
      promo->global = CrossPromoApps::Global([](int32_t id) { return std::to_string(id); });
      promo->cn = CrossPromoApps::China([](int32_t id) { return std::to_string(id); });
      promo->icon_image = go->AddComponent<Image>();
      promo->crossPromoBtn = go->AddComponent<Button>();
    }
    return promo;
  };
  // The first launch: hidden every time.
  EXPECT_FALSE(make()->gameObject()->activeSelf());
  EXPECT_FALSE(make()->gameObject()->activeSelf());
  // A later launch: hidden on its first main screen, shown from the second on.
  f.Restart();
  EXPECT_FALSE(make()->gameObject()->activeSelf());
  CrossPromo* promo = make();
  EXPECT_TRUE(promo->gameObject()->activeSelf());
  f.h().Frame();
  ASSERT_EQ(CrossPromo::iconlinks.size(), 2u);
  EXPECT_EQ(promo->icon_image->sprite(), CrossPromo::iconlinks[0].sprite);
  EXPECT_EQ(promo->AddSpriteNum(), 1);
  EXPECT_EQ(promo->AddSpriteNum(), 0) << "wraps round";
  promo->crossPromoBtn->Press();
  EXPECT_FALSE(promo->gameObject()->activeSelf());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find(CrossPromo::iconlinks[0].appId), std::string::npos);
  EXPECT_EQ(AnalyticsLog::Instance().Count({{"type", "attribution"}, {"position", "main_cross"}}), 1);
  UrlOpener::SetLauncher(nullptr);
}

}  // namespace
}  // namespace wobu::event_test

// Rockets and shields kept outside the run: the stock and its store keys, the new player's free
// items, a run that takes its items along, and the item panels with their video.
#include <gtest/gtest.h>

#include <vector>

#include "RunFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "framework/input/BackButtonManager.h"
#include "run/items/GetItemPanel.h"
#include "run/items/ItemManager.h"
#include "run/items/SelectItemButton.h"
#include "run/items/SetItemPanel.h"
#include "services/HuvrenUtils.h"
#include "services/localization/LocalizationManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu::run_test {
namespace {

using Type = ItemManager::Type;

// The override is text, so the flag is turned into the words the switch is read with.
void PropsOutside(bool on) { RemoteSettings::Instance().SetOverride("PropsOutside", on ? "on" : "off"); }

// Both ways to an item are open here, a stock of two rockets and the count of the run that gives
// one away, so only the switch can be what holds them back. The stock must come out untouched.
TEST(ItemStock, WithTheSwitchOffNothingIsSpentOrGiven) {
  RunFixture f;
  PropsOutside(false);
  ItemManager::SetRocketNum(2);
  ItemManager::SetItemOutNewPlayCount(ItemManager::FreeRocketRun);
  ItemManager& items = *ItemManager::Instance();
  items.InitItem();
  EXPECT_TRUE(items.setItemType.empty());
  int began = 0;
  // Both callbacks raise the same counter, so either of them running would show.
  EXPECT_FALSE(items.CheckAndShowItem([&] { ++began; }, [&] { ++began; }));
  EXPECT_EQ(began, 0);
  EXPECT_EQ(ItemManager::rocketNum(), 2);
}

// Plays six runs in a row on one store, so each run starts from what the one before left behind.
// InitItem puts the gift into the stock and on the list, CheckAndShowItem spends it, and the count
// then moves on by one.
TEST(ItemStock, ANewPlayerGetsARocketInTheFourthRunAndAShieldInTheFifth) {
  RunFixture f;
  PropsOutside(true);
  ItemManager& items = *ItemManager::Instance();
  // This fixture is the first launch: the count starts at the main screen's start.
  EXPECT_EQ(ItemManager::itemOutNewPlayCount(), 0);
  struct Run {
    std::vector<Type> items;
    // The stock as it stands after InitItem and before the item is spent. The rocket of the fourth
    // run therefore reads 1 there and 0 in the fifth.
    int rockets, shields;
  };
  const std::vector<Run> runs = {{{}, 0, 0},
                                 {{}, 0, 0},
                                 {{}, 0, 0},
                                 {{Type::Roket}, 1, 0},
                                 {{Type::Shield}, 0, 1},
                                 {{}, 0, 0}};
  // The count equals i while a run is on: run 4 is played at count 3 and receives the rocket, run
  // 5 at count 4 receives the shield.
  for (size_t i = 0; i < runs.size(); ++i) {
    items.InitItem();
    EXPECT_EQ(items.setItemType, runs[i].items) << "run " << i + 1;
    EXPECT_EQ(ItemManager::rocketNum(), runs[i].rockets) << "run " << i + 1;
    EXPECT_EQ(ItemManager::shieldNum(), runs[i].shields) << "run " << i + 1;
    // The gift is spent in its run (a gift does not end the gifts).
    items.CheckAndShowItem([] {}, [] {});
    // This flag is what keeps gifts coming. If spending the rocket cleared it, the shield of the
    // next run would not arrive.
    EXPECT_TRUE(ItemManager::showFreeItem());
    items.AdditemOutNewPlayCount();
  }
}

// An item is taken when it is both owned and chosen. Taking one switches the gifts off; leaving
// everything at home does not.
TEST(ItemStock, OwnItemsAreTakenAsChosenAndEndTheGifts) {
  RunFixture f;
  PropsOutside(true);
  ItemManager& items = *ItemManager::Instance();
  struct Case {
    bool rocket, shield;
    std::vector<Type> taken;
  } cases[] = {{true, true, {Type::Roket, Type::Shield}},
               {false, true, {Type::Shield}},
               {true, false, {Type::Roket}},
               {false, false, {}}};
  for (const Case& c : cases) {
    // The passes share one fixture, so stock, flag and choices are all set again. The first pass,
    // for one, leaves showFreeItem off and a stock of one rocket and no shield.
    ItemManager::SetRocketNum(2);
    ItemManager::SetShieldNum(1);
    ItemManager::SetShowFreeItem(true);
    ItemManager::SetSelectRocket(c.rocket);
    ItemManager::SetSelectShield(c.shield);
    // Count 6 lies past both gift runs, so whatever is on the list comes from the player's own
    // stock.
    ItemManager::SetItemOutNewPlayCount(6);
    items.InitItem();
    EXPECT_EQ(items.setItemType, c.taken);
    std::vector<Type> spent;
    // Each call hands out one item and returns true until the list is used up, so the empty body
    // is enough to drain it. The order of the calls is the order of the list, rocket before
    // shield.
    while (items.CheckAndShowItem([&] { spent.push_back(Type::Roket); }, [&] { spent.push_back(Type::Shield); })) {
    }
    EXPECT_EQ(spent, c.taken);
    EXPECT_EQ(ItemManager::rocketNum(), c.rocket ? 1 : 2);
    EXPECT_EQ(ItemManager::shieldNum(), c.shield ? 0 : 1);
    EXPECT_EQ(ItemManager::showFreeItem(), c.taken.empty());
  }
  // In a gift's run, own items come first and nothing is given.
  ItemManager::SetShowFreeItem(true);
  // The rocket stays unchosen although two are left from the last pass, and the count is that of
  // the free rocket's run. A gift would show as a second entry on the list or as a third rocket.
  ItemManager::SetSelectRocket(false);
  ItemManager::SetSelectShield(true);
  ItemManager::SetShieldNum(1);
  ItemManager::SetItemOutNewPlayCount(ItemManager::FreeRocketRun);
  const int rockets = ItemManager::rocketNum();
  items.InitItem();
  EXPECT_EQ(items.setItemType, std::vector<Type>{Type::Shield});
  EXPECT_EQ(ItemManager::rocketNum(), rockets);
}

TEST(ItemStock, AnEmptyStockNeverGoesBelowZero) {
  RunFixture f;
  PropsOutside(true);
  ItemManager& items = *ItemManager::Instance();
  // Filling the list by hand skips InitItem and its look at the stock, which gives the case of
  // items on the list with none in store. Both are still handed out, and the counts stay at 0
  // instead of going to -1.
  items.setItemType = {Type::Shield, Type::Roket};
  int shields = 0, rockets = 0;
  EXPECT_TRUE(items.CheckAndShowItem([&] { ++rockets; }, [&] { ++shields; }));
  EXPECT_TRUE(items.CheckAndShowItem([&] { ++rockets; }, [&] { ++shields; }));
  EXPECT_EQ(ItemManager::shieldNum(), 0);
  EXPECT_EQ(ItemManager::rocketNum(), 0);
  EXPECT_EQ(shields + rockets, 2);
  // A hostile store: a negative count reads as none.
  EncryptedKeyValueStore::SetInt(ItemManager::RocketNumKey, -5);
  EXPECT_EQ(ItemManager::rocketNum(), 0);
  ItemManager::AddNum(Type::Roket);
  EXPECT_EQ(ItemManager::rocketNum(), 1);
}

// A count of -1 means that counting has not begun, and adding a run leaves it so. With a launch
// count of 3 the start is refused; with 1 it sets 0, and two runs make 2.
TEST(ItemStock, CountingTheRunsStartsOnlyAtTheFirstLaunch) {
  RunFixture f;
  ItemManager& items = *ItemManager::Instance();
  ItemManager::SetItemOutNewPlayCount(-1);
  EncryptedKeyValueStore::SetInt(HuvrenUtils::LaunchCountKey, 3);
  items.InitItemOutNewPlayCount();
  items.AdditemOutNewPlayCount();
  EXPECT_EQ(ItemManager::itemOutNewPlayCount(), -1);
  EncryptedKeyValueStore::SetInt(HuvrenUtils::LaunchCountKey, 1);
  items.InitItemOutNewPlayCount();
  items.AdditemOutNewPlayCount();
  items.AdditemOutNewPlayCount();
  EXPECT_EQ(ItemManager::itemOutNewPlayCount(), 2);
}

// The item is spent by the start of the run itself: a rocket changes the state the run begins in,
// while a shield leaves the normal state and is put on the girl.
TEST(ItemRun, TheRunBeginsWithTheItemTakenAlong) {
  struct Case {
    Type item;
    GameState state;
    bool shield;
  } cases[] = {{Type::Roket, GameState::Rocket, false}, {Type::Shield, GameState::Jumping, true}};
  for (const Case& c : cases) {
    RunFixture f;
    PropsOutside(true);
    ItemManager::SetSelectRocket(c.item == Type::Roket);
    ItemManager::SetSelectShield(c.item == Type::Shield);
    ItemManager::AddNum(c.item);
    f.BeginRun();
    EXPECT_EQ(f.gm->state, c.state);
    EXPECT_EQ(ItemManager::Num(c.item), 0);
    EXPECT_EQ(f.girl().IsShieldActive(), c.shield);
  }
}

// Follows one rocket from the video button to the stock, the card's number and the received panel,
// then goes back with the back key one panel at a time.
TEST(ItemPanel, AVideoEarnsAnItemAndTheReceivedPanelLeadsBack) {
  RunFixture f;
  PropsOutside(true);
  f.gm->ItemOnClick();
  f.h.Frames(2);
  SetItemPanel* panel = SetItemPanel::Existing();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShown());
  EXPECT_FALSE(f.gm->safeArea->activeSelf());
  ASSERT_TRUE(panel->roketItemButton && panel->roketItemButton->num);
  EXPECT_EQ(panel->roketItemButton->num->text(), "X0");
  // The views are compared with this starting value, so the check does not rely on what the record
  // held before.
  const int ads = GameDataManager::GameData().adCount;

  panel->rocket_video->Press();
  EXPECT_EQ(HuvrenAdManager::Instance().videoPlace(), "PropRoket");
  // The reward comes when the video has ended, so the wait is its length and a second more.
  f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
  EXPECT_EQ(ItemManager::rocketNum(), 1);
  EXPECT_EQ(GameDataManager::GameData().adCount, ads + 1);
  EXPECT_EQ(panel->roketItemButton->num->text(), "X1");
  // The item panel steps aside while the received panel is up, and comes back when that one
  // closes.
  EXPECT_FALSE(panel->isShown());
  GetItemPanel* got = GetItemPanel::Existing();
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->isShown());
  EXPECT_TRUE(got->rocket->activeSelf());
  EXPECT_FALSE(got->shield->activeSelf());
  EXPECT_EQ(got->title->text(), LocalizationManager::GetTermTranslation("Prop/roket"));

  // The back key closes the received panel, then the item panel.
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(2);
  EXPECT_FALSE(got->isShown());
  EXPECT_TRUE(panel->isShown());
  f.h.PressKey(KeyCode::Escape);
  f.h.Frames(2);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(f.gm->safeArea->activeSelf());
  // Each panel must take its own back action away when it closes; one left behind would catch the
  // next press of the key.
  EXPECT_TRUE(BackButtonManager::Instance()->backActionStack.empty());
}

// Each way a video can fail has its own notice. In all three the stock stays at 0 and the item
// panel stays open, so the player can try again.
TEST(ItemPanel, AVideoThatDidNotPayShowsWhy) {
  struct Case {
    AdMode mode;
    const char* term;
  } cases[] = {{AdMode::NoReady, "AD/NOREADY"}, {AdMode::NoNet, "AD/NONET"}, {AdMode::Fail, "AD/BREAK"}};
  for (const Case& c : cases) {
    RunFixture f;
    PropsOutside(true);
    HuvrenAdManager::Instance().SetMode(c.mode);
    f.gm->ItemOnClick();
    SetItemPanel* panel = SetItemPanel::Existing();
    ASSERT_NE(panel, nullptr);
    panel->shield_video->Press();
    f.h.RunSeconds(HuvrenAdManager::kVideoSeconds + 1.0);
    ASSERT_NE(PopViewQueue::Current(), nullptr) << c.term;
    EXPECT_EQ(PopViewQueue::Current()->text, LocalizationManager::GetTermTranslation(c.term));
    EXPECT_EQ(ItemManager::shieldNum(), 0);
    EXPECT_TRUE(panel->isShown());
    // The queue is reached through static calls, so it is emptied before the next pass looks for
    // its own notice.
    PopViewQueue::Clear();
  }
}

// A press on a card flips the stored choice and both of its marks together. In a new fixture the
// rocket starts out chosen, so the first press takes it off.
TEST(ItemPanel, TheCardsChooseWhatIsTakenAlong) {
  RunFixture f;
  PropsOutside(true);
  f.gm->ItemOnClick();
  SetItemPanel* panel = SetItemPanel::Existing();
  ASSERT_NE(panel, nullptr);
  SelectItemButton& rocket = *panel->roketItemButton;
  EXPECT_TRUE(rocket.selectObj->activeSelf());
  rocket.OnClick();
  EXPECT_FALSE(ItemManager::selectRocket());
  EXPECT_FALSE(rocket.selectObj->activeSelf());
  EXPECT_FALSE(rocket.selectBgObj->activeSelf());
  rocket.OnClick();
  EXPECT_TRUE(ItemManager::selectRocket());
  EXPECT_TRUE(rocket.selectObj->activeSelf());
}

}  // namespace
}  // namespace wobu::run_test

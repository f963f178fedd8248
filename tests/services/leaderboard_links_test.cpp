/*
 * Exercises the leaderboard sign-in, the review prompt, the link buttons, remote numbers,
 * analytics events and the popup queue with the outside world replaced by recorders. Services
 * supplies an engine on a temporary data folder, a launcher that notes each address instead of
 * opening it, and stub templates that count the panels made from them. The button tests attach a
 * component next to a Button, run a frame so that its startup code takes effect, press, and
 * compare links, counters or stored values. Settings, channel, sign-in state and launcher are
 * process-wide, so Services resets them when it is built and again when it goes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "services/HuvrenUtils.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/ResourceEvent.h"
#include "services/analytics/StateEvent.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/leaderboard/GameCenterPanel.h"
#include "services/leaderboard/LeaderboardButton.h"
#include "services/leaderboard/SocialPlatform.h"
#include "services/links/Contact.h"
#include "services/links/FeedbackButton.h"
#include "services/links/FollowUsButton.h"
#include "services/links/MoreGame.h"
#include "services/links/MoreGameButton.h"
#include "services/links/OppoMoreGameButton.h"
#include "services/links/PrivacyAgreementBtn.h"
#include "services/links/PrivacyPolicyButton.h"
#include "services/links/ReviewView.h"
#include "services/popup/PopViewQueue.h"
#include "services/remote/RemoteSettings.h"
#include "services/remote/URemoteManager.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

// A fresh engine and data folder, the outside links recorded instead of opened, and stub looks
// for the publisher's panels (the framework draws the real ones).
struct Services {
  // The launcher and the template builders capture this, so a Services object has to stay where it
  // was built for as long as they are registered.
  Services() {
    RemoteSettings::Instance().Clear();
    MarReceive::GetInstance().SetChannelName("1000");
    GameCenterManager::ResetForTests();
    SocialPlatform::ResetForTests();
    UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      // The address is the last argument of the command; returning true reports a successful
      // launch.
      opened.push_back(argv.back());
      return true;
    });
    h.engine().templates().Register(GameCenterPanel::ResourcePath, [this](GameObject& root) {
      ++panelsMade;
      root.AddComponent<GameCenterPanel>();
    });
    // The review stub adds no component and only counts, unlike the panel stub above, so
    // ReviewView::Show has to provide the ReviewView itself.
    h.engine().templates().Register(ReviewView::ResourcePath, [this](GameObject&) { ++reviewsMade; });
  }
  ~Services() {
    // Drops the lambda that points into this object before its members are destroyed.
    UrlOpener::SetLauncher(nullptr);
    RemoteSettings::Instance().Clear();
    MarReceive::GetInstance().SetChannelName("1000");
    GameCenterManager::ResetForTests();
    SocialPlatform::ResetForTests();
  }
  // The Button goes on first, so T can already find it when its own startup code runs.
  template <class T>
  T* ButtonWith(const std::string& name = "Button") {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Button>();
    return go->AddComponent<T>();
  }

  // Declared before the engine, so the temporary folder is in place when the engine starts and
  // outlives it.
  test::ScopedDataDir dir;
  Harness h;
  std::vector<std::string> opened;
  int panelsMade = 0;
  int reviewsMade = 0;
};

TEST(LeaderboardButtonTest, TheBadgeShowsWhileTheStoredFlagIsOneAndAClickClearsItForGood) {
  struct Case {
    int stored;  // -1: never stored
    bool badge;
  };
  for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.stored);
    Services s;
    if (c.stored >= 0) LeaderboardButton::SetShowRedFlg(c.stored);
    auto* button = s.ButtonWith<LeaderboardButton>("Ranking");
    GameObject* red = GameObject::Create("Red", button->transform());
    // Assigned after AddComponent but before the first frame, so the badge has to be decided no
    // earlier than that frame.
    button->red = red;
    s.h.Frame();
    EXPECT_EQ(red->activeSelf(), c.badge);

    button->GetComponent<Button>()->Press();
    EXPECT_FALSE(red->activeSelf());
    // The default -1 tells "never written" from a stored 0: a stored 1 becomes 0, and an unset
    // flag stays unset.
    EXPECT_EQ(EncryptedKeyValueStore::GetInt(LeaderboardButton::RedKey, -1), c.stored < 0 ? -1 : 0)
        << "cleared in the encrypted store (nothing written when there was nothing to clear)";
    EXPECT_EQ(s.panelsMade, 1) << "not signed in: the notice instead of the leaderboard";
  }
}

TEST(GameCenterTest, SignsInOnceInRealTimeWhileTheSwitchIsOnAndOpensTheLeaderboardThen) {
  Services s;
  GameObject::Create("GameCenter")->AddComponent<GameCenterManager>();
  // Stopped game time shows that the wait for the sign-in answer runs in real time.
  Time::SetTimeScale(0.0f);
  s.h.Frame();
  EXPECT_EQ(SocialPlatform::authenticateCount(), 1);
  EXPECT_FALSE(GameCenterManager::GameCenterState) << "the answer comes later";
  s.h.RunSeconds(SocialPlatform::kAnswerSeconds + 0.1);
  EXPECT_TRUE(GameCenterManager::GameCenterState);
  EXPECT_NE(GameCenterManager::userInfo.find("Player"), std::string::npos);
  // The time scale is global, so it goes back to normal before the rest of the test.
  Time::SetTimeScale(1.0f);

  // The sign-in belongs to the process, not to the component: a second manager must not ask again.
  GameObject::Create("Another")->AddComponent<GameCenterManager>();
  s.h.Frame();
  EXPECT_EQ(SocialPlatform::authenticateCount(), 1) << "once per process";

  // Once signed in, the platform's leaderboard opens and the notice panel is not made.
  GameCenterManager::ShowLeaderboardUI();
  EXPECT_EQ(SocialPlatform::leaderboardShownCount(), 1);
  EXPECT_EQ(s.panelsMade, 0);
}

TEST(GameCenterTest, WithTheSwitchOffOrAFailedSignInTheNoticeShows) {
  for (bool switchOff : {true, false}) {
    SCOPED_TRACE(switchOff);
    Services s;
    if (switchOff) RemoteSettings::Instance().SetOverride("Leaderboard", "off");
    // One flag drives both cases. With the switch off, sign-in would succeed, so a false state
    // shows that it was never tried. With the switch on, it is tried once and fails.
    SocialPlatform::SetSignInSucceeds(switchOff);
    GameCenterManager::Init();
    s.h.RunSeconds(1.0);
    EXPECT_EQ(SocialPlatform::authenticateCount(), switchOff ? 0 : 1);
    EXPECT_FALSE(GameCenterManager::GameCenterState);
    GameCenterManager::ShowLeaderboardUI();
    GameCenterManager::ShowLeaderboardUI();
    EXPECT_EQ(s.panelsMade, 1) << "the open notice is reused";
    EXPECT_EQ(SocialPlatform::leaderboardShownCount(), 0);
  }
}

TEST(GameCenterPanelTest, ClosingWaitsForTheClosingClipWhenThereIsOneAndAMissingLookIsReported) {
  Services s;
  // Instance builds the panel from its template when none is open.
  GameCenterPanel* panel = GameCenterPanel::Instance();
  ASSERT_NE(panel, nullptr);
  // A Ref turns false once its object is destroyed, where the raw pointer would be left dangling.
  Ref<GameCenterPanel> ref = panel;
  panel->CloseOnClick();
  s.h.Frame();
  EXPECT_FALSE(ref) << "no animation: gone at once";

  // With an animator whose closing clip ends in "OnHided".
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
  auto clip = std::make_shared<AnimationClip>();
  // The clip lasts 0.2 s and its event fires at the very end. Three frames after the click the
  // panel must still be there; 0.3 s later the event has run and the panel is gone.
  clip->SetLength(0.2f);
  AnimationEvent hided;
  hided.time = 0.2f;
  hided.functionName = "OnHided";
  clip->AddEvent(hided);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Shown");
  layer.AddState("Close", clip);
  // Any State lets the Hide trigger start the closing clip whatever state the animator is in.
  layer.AddAnyStateTransition("Close").AddCondition(AnimatorConditionMode::If, 0, "Hide");
  // The first panel has been destroyed, so this call builds a second one. The stub gives it no
  // animator, hence the wiring by hand.
  panel = GameCenterPanel::Instance();
  auto* animator = panel->gameObject()->AddComponent<Animator>();
  animator->SetController(controller);
  panel->animator = animator;
  ref = panel;
  panel->CloseOnClick();
  s.h.Frames(3);
  EXPECT_TRUE(ref);
  s.h.RunSeconds(0.3);
  EXPECT_FALSE(ref);

  // A null builder takes the template away: the next Instance returns null and logs one error
  // naming the path.
  s.h.engine().templates().Register(GameCenterPanel::ResourcePath, nullptr);
  LogCapture log;
  EXPECT_EQ(GameCenterPanel::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, GameCenterPanel::ResourcePath), 1);
}

TEST(ReviewViewTest, EitherAnswerClosesItAndRunsTheCallbackOnce) {
  Services s;
  int closed = 0;
  ReviewView* view = ReviewView::Show([&] { ++closed; });
  ASSERT_NE(view, nullptr);
  // The mark is written when the prompt is shown, before either answer is given.
  EXPECT_EQ(HuvrenUtils::GetInt(HuvrenUtils::ReviewLogKey), 1);
  Ref<ReviewView> ref = view;
  view->OnGoReivew();
  EXPECT_EQ(s.opened, std::vector<std::string>{Links::ReviewUrl()});
  // The callback has already run by the time OnGoReivew returns; the object itself goes only with
  // the next frame.
  EXPECT_EQ(closed, 1);
  s.h.Frame();
  EXPECT_FALSE(ref);

  view = ReviewView::Show([&] { ++closed; });
  view->OnCancel();
  // No frame has passed, so the view still exists and takes the second call, but its callback is
  // spent: the count goes from 1 to 2, not 3.
  view->OnCancel();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(s.opened.size(), 1u);

  s.h.engine().templates().Register(ReviewView::ResourcePath, nullptr);
  // With no view to answer, Show runs the callback itself before it returns null.
  EXPECT_EQ(ReviewView::Show([&] { ++closed; }), nullptr);
  EXPECT_EQ(closed, 3) << "the flow behind a missing prompt goes on";
}

TEST(LinkButtonsTest, EachButtonShowsOnlyOnItsChannelsAndOpensItsPage) {
  struct Case {
    const char* channel;
    bool oppo;
  };
  for (const Case& c : {Case{"1000", false}, Case{"1007", false}, Case{"1008", true}}) {
    SCOPED_TRACE(std::string(c.channel) + (c.oppo ? " oppo" : ""));
    Services s;
    // Channel and switch are set before the buttons exist, because the buttons settle their
    // visibility from them by the end of the first frame.
    MarReceive::GetInstance().SetChannelName(c.channel);
    RemoteSettings::Instance().SetOverride("BoolOppo", c.oppo ? "1" : "0");
    const bool c1007 = std::string(c.channel) == "1007";
    const bool c1008 = std::string(c.channel) == "1008";
    auto* moreGame = s.ButtonWith<MoreGame>();
    auto* moreGameButton = s.ButtonWith<MoreGameButton>();
    GameObject* red = GameObject::Create("Red", moreGameButton->transform());
    moreGameButton->red = red;
    auto* oppo = s.ButtonWith<OppoMoreGameButton>();
    auto* agreement = s.ButtonWith<PrivacyAgreementBtn>();
    auto* policy = s.ButtonWith<PrivacyPolicyButton>();
    auto* contact = s.ButtonWith<Contact>();
    auto* feedback = s.ButtonWith<FeedbackButton>();
    feedback->position = "settings";
    auto* follow = s.ButtonWith<FollowUsButton>();
    s.h.Frame();
    EXPECT_EQ(moreGame->gameObject()->activeSelf(), c1007);
    EXPECT_EQ(moreGameButton->gameObject()->activeSelf(), c.oppo);
    if (c.oppo) {
      EXPECT_FALSE(red->activeSelf());
    }
    EXPECT_EQ(oppo->gameObject()->activeSelf(), c.oppo);
    EXPECT_EQ(agreement->gameObject()->activeSelf(), c1007);
    EXPECT_TRUE(policy->gameObject()->activeSelf());
    EXPECT_EQ(contact->gameObject()->activeSelf(), c1007 || c1008);
    EXPECT_TRUE(feedback->gameObject()->activeSelf());
    EXPECT_TRUE(follow->gameObject()->activeSelf());

    // The order of presses is the order of addresses, and every channel ends with the same three.
    // That makes 3 entries on 1000, 4 on 1007 and 5 on 1008. Contact is checked for visibility but
    // not pressed.
    std::vector<std::string> expected;
    for (Behaviour* b : std::vector<Behaviour*>{moreGame, moreGameButton, oppo, agreement, policy, feedback, follow})
      b->GetComponent<Button>()->Press();  // hidden ones take no press
    // MoreGameButton and OppoMoreGameButton lead to the same page, so it appears twice.
    if (c.oppo) expected = {Links::ChannelGameCenterUrl(), Links::ChannelGameCenterUrl()};
    // On 1007 this entry comes from the agreement button. MoreGame is visible and pressed there as
    // well but adds no address.
    if (c1007) expected.push_back(Links::ChannelPrivacyUrl());
    expected.push_back(Links::PrivacyUrl());
    expected.push_back(Links::ReviewUrl());
    expected.push_back(Links::FollowUsUrl());
    EXPECT_EQ(s.opened, expected);
  }
}

TEST(URemoteManagerTest, ReadsTheEngineRemoteSettingsWithDefaultsAndFollowsUpdates) {
  Services s;
  auto* remote = GameObject::Create("Remote")->AddComponent<URemoteManager>();
  s.h.Frame();
  EXPECT_EQ(remote->GetRemoteVersionCode(), "0.1.0");
  EXPECT_EQ(remote->GetRemoteAdInterval(), 150);
  EXPECT_EQ(remote->GetRemoteAdSkip(), 2);

  RemoteSettings::Instance().SetOverride("ad_interval", "90");
  RemoteSettings::Instance().SetOverride("app_version_android", "1.4.0");
  RemoteSettings::Instance().SetOverride("ad_skip", "often");
  // No frame runs after the override: the new value reaches the component at once.
  EXPECT_EQ(remote->GetRemoteAdInterval(), 90);
  EXPECT_EQ(remote->GetRemoteVersionCode(), "1.4.0");
  EXPECT_EQ(remote->GetRemoteAdSkip(), 2) << "not a number: the default";

  // The settings file of a new data folder is an update as well.
  test::ScopedDataDir other;
  std::ofstream(other.File("remote_settings.json")) << R"({"ad_interval": 45})";
  // The override of 90 would hide the file's 45. Dropping the overrides also makes the settings of
  // the new folder take effect.
  RemoteSettings::Instance().ClearOverrides();
  EXPECT_EQ(remote->GetRemoteAdInterval(), 45);
  Destroy(remote->gameObject());
  // Destruction is complete only after a frame; the override below then meets no component that
  // could still be listening.
  s.h.Frame();
  RemoteSettings::Instance().SetOverride("ad_interval", "10");  // no listener left behind
}

TEST(StateEventTest, ImpressionsOnEveryActivationAndClicksOnlyWhileActive) {
  Services s;
  AnalyticsLog::Instance().ClearRecorded();
  GameObject* go = GameObject::Create("Egg");
  // Kept inactive while the fields are filled in, because activation itself logs the impression
  // and would otherwise report it without names or flags.
  go->SetActive(false);
  go->AddComponent<Button>();
  auto* e = go->AddComponent<StateEvent>();
  e->first = "Behavior";
  e->second = "Pet";
  e->stateEventImpression = true;
  e->stateEventLogClick = true;
  go->SetActive(true);
  go->GetComponent<Button>()->Press();
  e->OnSuccess();
  go->SetActive(false);
  go->SetActive(true);
  auto count = [](const char* third) {
    return AnalyticsLog::Instance().Count(
        {{"type", "design"}, {"flags", 48}, {"first", "Behavior"}, {"second", "Pet"}, {"third", third}});
  };
  EXPECT_EQ(count("impression"), 2);
  EXPECT_EQ(count("click"), 1);
  EXPECT_EQ(count("success"), 1);
  // Hiding and showing again must leave exactly one subscription. A second one would make this
  // press count twice, giving 3 clicks instead of 2.
  go->GetComponent<Button>()->Press();
  EXPECT_EQ(count("click"), 2) << "subscribed once again, not twice";
}

TEST(ResourceEventTest, CoinFlowsAreSinksAndSourcesOfTheHuvrenCoin) {
  Services s;
  AnalyticsLog::Instance().ClearRecorded();
  ResourceEvent* r = ResourceEvent::Instance();
  // The arguments are the currency, the balance after the change and the change itself. A negative
  // change is logged as a sink with its amount made positive, here 100.
  r->RewardAmountEvent("coins", 900, -100);
  r->RewardAmountEvent("coins", 1000, 100);
  // From here a reward is attributed to a video: the same gain of 100 gets the item id "Video"
  // instead of "NoVideo".
  r->SetVideoFlg(true);
  r->RewardAmountEvent("coins", 1100, 100);
  r->RewardAmountEvent("coins", 1100, 0);
  r->RewardAmountEvent("gems", 10, 5);
  auto count = [](const char* flow, const char* type, const char* id) {
    return AnalyticsLog::Instance().Count({{"type", "resource"}, {"flow", flow}, {"currency", "HuvrenCoin"},
                                           {"amount", 100}, {"itemType", type}, {"itemId", id}});
  };
  EXPECT_EQ(count("sink", "spend", "spendCoin"), 1);
  EXPECT_EQ(count("source", "reward", "NoVideo"), 1);
  EXPECT_EQ(count("source", "reward", "Video"), 1);
  // Five calls give three events: a change of 0 and a currency other than coins log nothing.
  EXPECT_EQ(AnalyticsLog::Instance().Count({{"type", "resource"}}), 3);
  // Still the values of the last logged coin change; neither the zero change nor the gems
  // overwrote them.
  EXPECT_EQ(r->m_eventExtra.total, 1100);
  EXPECT_EQ(r->m_eventExtra.amount, 100);
}

TEST(PopViewQueueTest, ShowPopViewQueuesInOrderAndCloseRunsTheCallbackAfterRemoval) {
  // The queue is static and this test builds no Services, so leftovers from elsewhere have to be
  // cleared by hand.
  PopViewQueue::Clear();
  std::vector<std::string> events;
  // The callback notes the queue length at the moment it runs. "a:1" means that "a" was already
  // gone and only "b" waited; a callback run before removal would note "a:2".
  HuvrenUtils::ShowPopView([&] { events.push_back("a:" + std::to_string(PopViewQueue::Count())); }, 0, "a", 1, 0);
  // A view without a callback is allowed and is closed like any other.
  HuvrenUtils::ShowPopView(nullptr, 0, "b", 1, 0);
  ASSERT_EQ(PopViewQueue::Current()->text, "a");
  PopViewQueue::CloseCurrent();
  EXPECT_EQ(events, std::vector<std::string>{"a:1"});
  EXPECT_EQ(PopViewQueue::Current()->text, "b");
  PopViewQueue::CloseCurrent();
  PopViewQueue::CloseCurrent();  // nothing open: nothing happens
  EXPECT_EQ(PopViewQueue::Current(), nullptr);
}

}  // namespace
}  // namespace wobu

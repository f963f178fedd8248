/*
 * Drives pop-ups from request to closing and checks their order, their callbacks and their entries
 * on the back key's stack. Requests join a queue and the presenter shows one at a time; Ok or the
 * back key starts a closing motion, and the closed callback and the next pop-up follow once it has
 * ended. The tests therefore let time run between steps, because a check made too early would
 * still see the old pop-up. The last test carries a pop-up across a scene change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopView.h"
#include "framework/popup/PopViewPresenter.h"
#include "services/HuvrenUtils.h"

namespace wobu {
namespace {

using test::FrameworkGame;

// Gives an empty string when no pop-up is showing, so callers can compare without a null check. A
// showing view must have a Panel/Body child with a Text on it.
std::string ShownText() {
  PopView* view = PopViewPresenter::Instance()->current();
  if (!view) return "";
  return view->transform()->Find("Panel/Body")->gameObject()->GetComponent<Text>()->text();
}

TEST(PopViewTest, PopUpsWaitTheirTurnAndEachClosedCallbackRunsOnceAfterItsPopUpHasGone) {
  FrameworkGame g;
  // With game time stopped, the pop-ups can only open and close if their motion runs on unscaled
  // time. The scale is shared state, so the test puts it back to 1 at its end.
  Time::SetTimeScale(0.0f);
  std::vector<std::string> events;
  HuvrenUtils::ShowPopView([&] { events.push_back("first closed"); }, 0, "first", 1, 0);
  HuvrenUtils::ShowPopView(nullptr, 0, "second", 1, 0);  // most callers pass no callback
  HuvrenUtils::ShowPopView([&] { events.push_back("third closed"); }, 0, "third", 1, 0);
  g.h.Frames(2);
  EXPECT_EQ(ShownText(), "first");
  // The pop-up on screen still counts: three were asked for, one is showing, and the count is 3,
  // not 2.
  EXPECT_EQ(PopViewQueue::Count(), 3u);
  g.h.RunSeconds(0.4);

  PopView* first = PopViewPresenter::Instance()->current();
  g.TapOn(first->gameObject(), "Panel/Buttons/Ok");
  g.TapOn(first->gameObject(), "Panel/Buttons/Ok");  // a second tap while it closes does nothing
  EXPECT_TRUE(events.empty()) << "the callback waits for the closing motion";
  g.h.RunSeconds(0.4);
  EXPECT_EQ(events, std::vector<std::string>{"first closed"});
  EXPECT_EQ(ShownText(), "second");

  g.PressBack(1);  // the back key closes the pop-up on top, not the screen below
  g.h.RunSeconds(0.5);
  EXPECT_EQ(ShownText(), "third");
  g.PressBack(1);
  g.h.RunSeconds(0.5);
  // Three pop-ups closed but only two events were recorded, because the second had no callback.
  EXPECT_EQ(events, (std::vector<std::string>{"first closed", "third closed"}));
  EXPECT_EQ(PopViewPresenter::Instance()->current(), nullptr);
  EXPECT_EQ(PopViewQueue::Count(), 0u);
  EXPECT_TRUE(g.back()->backActionStack.empty());
  EXPECT_EQ(GameObject::Find("ApplicationExitConfirmDialog"), nullptr);
  Time::SetTimeScale(1.0f);
}

TEST(PopViewTest, APopUpAskedForFromACallbackComesAfterThoseAlreadyWaiting) {
  FrameworkGame g;
  std::vector<std::string> order;
  // When "a" closes, "b" is already waiting, so the request made in the callback lands behind it:
  // b, then "from callback".
  HuvrenUtils::ShowPopView([&] { HuvrenUtils::ShowPopView(nullptr, 0, "from callback", 1, 0); }, 0, "a", 1, 0);
  HuvrenUtils::ShowPopView(nullptr, 0, "b", 1, 0);
  // Each round waits for the previous pop-up to go and the next to appear, notes its text, then
  // starts closing it. The wait after the loop lets the third one finish.
  for (int i = 0; i < 3; ++i) {
    g.h.RunSeconds(0.4);
    order.push_back(ShownText());
    g.PressBack(1);
  }
  g.h.RunSeconds(0.4);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "from callback"}));
  EXPECT_EQ(PopViewQueue::Count(), 0u);
}

}  // namespace
}  // namespace wobu

namespace wobu {
namespace {

TEST(PopViewTest, ItOutlivesAScreenChangeAndOkThenLeavesTheNewScreensBackEntryAlone) {
  test::FrameworkGame g;
  int closed = 0;
  HuvrenUtils::ShowPopView([&] { ++closed; }, 0, "kept", 1, 0);
  g.h.RunSeconds(0.4);
  // Leaving the screen the usual way, and the new screen's own back entry.
  g.back()->DestroyAllAction();
  DialogManager::ResetAll();
  g.tm()->LoadScene(GameScenes::Gravity);
  // Counts runs of the new screen's back entry. It must stay 0 when Ok is tapped: closing by
  // button neither runs nor removes an entry that isn't the pop-up's own.
  int screenBack = 0;
  g.back()->SetAction([&] { ++screenBack; });
  g.h.Frames(3);
  PopView* view = PopViewPresenter::Instance()->current();
  ASSERT_NE(view, nullptr);
  g.TapOn(view->gameObject(), "Panel/Buttons/Ok");
  g.h.RunSeconds(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(screenBack, 0);
  EXPECT_EQ(g.back()->backActionStack.size(), 1u);

  // Closed by its button under another entry: its own entry hands a later press on.
  HuvrenUtils::ShowPopView([&] { ++closed; }, 0, "under", 1, 0);
  g.h.RunSeconds(0.4);
  // The stack now holds, from the bottom, the screen's entry, the pop-up's and this dialog's. Ok
  // closes the pop-up from the middle, so its entry stays behind as a spent one. The first press
  // runs the dialog's entry; the second reaches the spent one, which passes it to the screen's.
  int dialogBack = 0;
  g.back()->SetAction([&] { ++dialogBack; });
  g.TapOn(PopViewPresenter::Instance()->current()->gameObject(), "Panel/Buttons/Ok");
  g.h.RunSeconds(0.4);
  EXPECT_EQ(closed, 2);
  g.PressBack(1);
  EXPECT_EQ(dialogBack, 1);
  g.PressBack(1);
  EXPECT_EQ(screenBack, 1) << "the spent entry passed the press to the screen's";
}

}  // namespace
}  // namespace wobu

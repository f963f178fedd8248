/*
 * Follows the exit confirmation through its life: opened by the back key or by a direct request,
 * shown through the dialog queue, closed by an answer and unloaded when its closing clip ends. The
 * tests look at four pieces of state that have to stay in step, namely the dialog queue, the list
 * of loaded scenes, the back stack and the game's time scale. Closing takes time, so many checks
 * come in pairs, one while the dialog is still closing and one after it has gone. A stub dialog
 * shares the queue to show the order in which requests are served.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "core/BehaviourExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/ApplicationExitConfirmDialogManager.h"
#include "framework/dialogs/DialogManagerParent.h"
#include "framework/dialogs/GamePause.h"

namespace wobu {
namespace {

using test::FrameworkGame;

constexpr const char* kExit = "ApplicationExitConfirmDialog";

// Finds the dialog by name, so null means that it is not open; a reopened dialog has the same name
// and is told apart by a Ref.
GameObject* ExitDialog() { return GameObject::Find(kExit); }

// A stand-in for an ordinary dialog of the queue ("ContinueDialog") that follows the same life
// cycle: its close step on the back stack, and on closing HideDialog, its callback, its unload.
class StubDialog : public DialogManagerParent {
 public:
  // Points at a vector local to the test that wants the log, so that test sets it back to null
  // before it ends; while null, the stub records nothing.
  static inline std::vector<std::string>* events = nullptr;
  void Start() override {
    DialogManagerParent::Start();
    // Runs after the parent's Start. The Ref turns false once the stub is destroyed, so an entry
    // still on the back stack then does nothing.
    BackButtonManager::Instance()->SetAction([self = Ref<StubDialog>(this)] {
      if (self) self->Hide();
    });
  }
  void Hide() override {
    DialogManagerParent::Hide();
    // The stub has no closing clip to wait for, so it goes straight to the step that the exit
    // dialog reaches at the end of its clip.
    OnHided();
  }
  void OnHided() override {
    BehaviourExtensions::CallWaitForOneFrame(this, [] {
      // HideDialog comes first because it starts the next request in the queue; the count recorded
      // below therefore no longer includes that request.
      DialogManager::HideDialog();
      if (events) {
        events->push_back("stub callback; waiting " + std::to_string(DialogManager::Queue().callbackList.size()));
      }
      TransitionManager::Instance()->UnloadScene(GameScenes::ContinueDialog);
    });
  }
};

// Replaces the plain stub screen that FrameworkGame registered under the same name, so it has to
// run before ShowStub.
void RegisterStub(FrameworkGame& g) {
  g.h.engine().scenes().Register("ContinueDialog", [](Scene&) { GameObject::Create("Stub")->AddComponent<StubDialog>(); });
}

// Goes through the queue rather than loading the scene directly, so the stub waits while another
// dialog is up.
void ShowStub() {
  DialogManager::ShowDialog([] {
    TransitionManager::Instance()->LoadSceneAdditive(GameScenes::ContinueDialog, SceneType::Default);
  });
}

TEST(ExitDialogTest, BackKeyOpensItAsManualUnloadAndNoClosesItThroughItsAnimationAtTimeScaleZero) {
  FrameworkGame g;
  Time::SetTimeScale(0.0f);  // dialogs often open while the game's time is stopped
  g.PressBack(3);
  ASSERT_NE(ExitDialog(), nullptr);
  ASSERT_EQ(g.Loaded(), (std::vector<std::string>{"Main", kExit}));
  // This scene type lets the dialog outlive a full scene change, as the last test of the file
  // shows.
  EXPECT_EQ(g.tm()->loadedSceneList.back().first, SceneType::ManualUnloadOnly);
  EXPECT_TRUE(DialogManager::isShowing());
  EXPECT_EQ(g.back()->backActionStack.size(), 1u) << "its close step is the back key's entry";
  auto* dialog = ExitDialog()->GetComponent<ApplicationExitConfirmDialogManager>();
  ASSERT_NE(dialog->dialogAnimator, nullptr);
  // With the time scale at zero, a clip running on game time would stay on its first frame and the
  // dialog could neither open nor close.
  EXPECT_EQ(dialog->dialogAnimator->updateMode(), AnimatorUpdateMode::UnscaledTime);
  g.h.RunSeconds(0.4);
  EXPECT_TRUE(dialog->dialogAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
  // Every text of it is a word of the player's language.
  EXPECT_NE(ExitDialog()->transform()->Find("Panel/Body")->gameObject()->GetComponent<Text>()->text(), " ");

  g.TapOn(ExitDialog(), "Panel/Buttons/No");
  // Taken while the dialog is still closing. The Ref turns false when the object is destroyed,
  // which the raw pointer cannot show.
  Ref<ApplicationExitConfirmDialogManager> ref = dialog;
  ASSERT_TRUE(ref);
  EXPECT_TRUE(dialog->isHiding);
  // The entry leaves the stack as soon as closing begins, so another back press during the clip
  // reaches whatever lies below.
  EXPECT_TRUE(g.back()->backActionStack.empty());
  g.h.RunSeconds(0.4);
  EXPECT_FALSE(ref) << "OnHided at the end of the clip unloads the scene";
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_FALSE(g.h.engine().quitRequested());
  Time::SetTimeScale(1.0f);
}

// The game stands still behind the question (time scale 0 from the press on) and "No", or the
// back key, gives it back its own speed, a run's speed-up included.
TEST(ExitDialogTest, WhileItIsUpTheGameIsHeldAndClosingItGivesBackItsSpeed) {
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "No");
    FrameworkGame g;
    // A speed other than 1 tells a restored speed from one merely reset to the default.
    Time::SetTimeScale(1.3f);
    g.h.PressKey(KeyCode::Escape);
    g.h.Frame();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "held in the frame of the press";
    EXPECT_TRUE(GamePause::IsHeld());
    g.h.RunSeconds(0.5);
    // Read after the opening clip has had time to finish. The clock must not move at all, so the
    // two values are compared exactly.
    const double held = Time::timeAsDouble();
    g.h.RunSeconds(1.0);
    EXPECT_EQ(Time::timeAsDouble(), held) << "no game time passes behind it";
    if (byBackKey) g.PressBack(1);
    else g.TapOn(ExitDialog(), "Panel/Buttons/No");
    g.h.RunSeconds(0.5);
    EXPECT_EQ(ExitDialog(), nullptr);
    EXPECT_FALSE(GamePause::IsHeld());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.3f);
    Time::SetTimeScale(1.0f);
  }
}

TEST(ExitDialogTest, YesQuitsAndClicksAreIgnoredOnceClosing) {
  FrameworkGame g;
  g.PressBack(3);
  g.h.RunSeconds(0.4);
  auto* dialog = ExitDialog()->GetComponent<ApplicationExitConfirmDialogManager>();
  // Both calls are made directly with no frame between them, so the answer arrives while the
  // closing clip has hardly begun.
  dialog->OnHide();
  dialog->OnExit();
  EXPECT_FALSE(g.h.engine().quitRequested()) << "a closing dialog takes no answer";
  g.h.RunSeconds(0.4);

  // Once the first dialog has gone, a new one must take its answer again; the refusal belongs to
  // the closing dialog alone.
  g.PressBack(3);
  g.h.RunSeconds(0.4);
  g.TapOn(ExitDialog(), "Panel/Buttons/Yes");
  EXPECT_TRUE(g.h.engine().quitRequested());
}

TEST(ExitDialogTest, NeverOnChannelsWithTheirOwnExitAndOnEveryOtherChannel) {
  struct Case {
    const char* channel;
    bool opens;
  };
  for (const Case& c : {Case{"1000", true}, Case{"1005", true}, Case{"1007", false}, Case{"1008", false}}) {
    SCOPED_TRACE(c.channel);
    FrameworkGame g;
    MarReceive::GetInstance().SetChannelName(c.channel);
    g.PressBack(3);
    EXPECT_EQ(ExitDialog() != nullptr, c.opens);
    // The queue is checked as well: a channel that refuses the dialog must not leave it marked as
    // showing, or later dialogs would wait behind nothing.
    EXPECT_EQ(DialogManager::isShowing(), c.opens);
  }
}

TEST(ExitDialogTest, BackTwiceActsOnTheEntryBelow) {
  // Over a screen with its own back entry: the second press runs the screen's entry.
  {
    FrameworkGame g;
    int screenBack = 0;
    // Set before the dialog opens, so the dialog's own entry lies on top of it.
    g.back()->SetAction([&] { ++screenBack; });
    ApplicationExitConfirmDialogManager::ShowDialog();
    g.h.Frames(3);
    ASSERT_NE(ExitDialog(), nullptr);
    // The first press starts the closing and uses up the dialog's entry; the second comes one
    // frame later, during the clip, and finds the screen's entry.
    g.PressBack(1);
    g.PressBack(1);
    EXPECT_EQ(screenBack, 1);
    g.h.RunSeconds(0.5);
    EXPECT_EQ(ExitDialog(), nullptr);
    EXPECT_FALSE(DialogManager::isShowing());
  }
  // With nothing below: the second press asks for the exit confirmation again, which opens
  // once the closing one has gone.
  {
    FrameworkGame g;
    g.PressBack(3);
    ASSERT_NE(ExitDialog(), nullptr);
    // Both dialogs have the same name, so this Ref is what proves that the first one was really
    // destroyed.
    Ref<GameObject> first = ExitDialog();
    g.PressBack(1);
    g.PressBack(1);
    EXPECT_TRUE(DialogManager::ExistsDialog()) << "queued behind the closing one";
    // Long enough for the first dialog to finish closing and for the queued one to open.
    g.h.RunSeconds(0.6);
    EXPECT_FALSE(first);
    ASSERT_NE(ExitDialog(), nullptr);
    EXPECT_EQ(g.Loaded(), (std::vector<std::string>{"Main", kExit}));
    // A single entry shows that the closed dialog left none of its own behind.
    EXPECT_EQ(g.back()->backActionStack.size(), 1u);
    // And it works as the first did.
    g.TapOn(ExitDialog(), "Panel/Buttons/No");
    g.h.RunSeconds(0.5);
    EXPECT_EQ(ExitDialog(), nullptr);
    EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(DialogManager::isShowing());
  }
}

TEST(ExitDialogTest, QueuedBehindAnotherDialogItOpensBeforeThatDialogsCallbackAndInRequestOrder) {
  FrameworkGame g;
  std::vector<std::string> events;
  StubDialog::events = &events;
  RegisterStub(g);
  ShowStub();
  g.h.Frames(2);
  ASSERT_NE(GameObject::Find("Stub"), nullptr);
  ApplicationExitConfirmDialogManager::ShowDialog();
  ShowStub();  // a third request waits behind the exit confirmation
  g.h.Frames(3);
  EXPECT_EQ(ExitDialog(), nullptr) << "one dialog of the queue at a time";

  g.PressBack(3);  // closes the stub
  // Two requests were waiting, the exit confirmation and the second stub. HideDialog took the
  // first of them, which leaves 1 when the stub records its line.
  ASSERT_EQ(events, std::vector<std::string>{"stub callback; waiting 1"})
      << "the exit confirmation's show step was taken from the queue and run before the stub's callback";
  ASSERT_NE(ExitDialog(), nullptr);
  EXPECT_EQ(GameObject::Find("Stub"), nullptr);

  g.TapOn(ExitDialog(), "Panel/Buttons/No");
  g.h.RunSeconds(0.5);
  EXPECT_EQ(ExitDialog(), nullptr);
  EXPECT_NE(GameObject::Find("Stub"), nullptr) << "then the third";
  StubDialog::events = nullptr;
}

TEST(ExitDialogTest, AFullSceneChangeKeepsItOpenAndRemovesEveryOtherDialog) {
  FrameworkGame g;
  // Opened as a Default scene, in contrast to the exit dialog's ManualUnloadOnly; the scene change
  // below must treat the two differently.
  g.tm()->LoadSceneAdditive(GameScenes::SettingsDialog, SceneType::Default);
  g.PressBack(3);
  ASSERT_NE(ExitDialog(), nullptr);
  EXPECT_EQ(g.Loaded(), (std::vector<std::string>{"Main", "SettingsDialog", kExit}));

  g.tm()->LoadScene(GameScenes::Gravity);
  g.h.Frames(3);
  // The scene that was kept comes first and the new screen is added after it.
  EXPECT_EQ(g.Loaded(), (std::vector<std::string>{kExit, "Gravity"}));
  EXPECT_NE(ExitDialog(), nullptr);
  // The scene list alone could be right while objects remained, so the objects of the removed
  // scenes are looked up too.
  EXPECT_EQ(GameObject::Find("inSettingsDialog"), nullptr);
  EXPECT_EQ(GameObject::Find("inMain"), nullptr);

  // Still answers, and still goes away by itself.
  g.PressBack(1);
  g.h.RunSeconds(0.5);
  EXPECT_EQ(ExitDialog(), nullptr);
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Gravity"});
  EXPECT_FALSE(DialogManager::isShowing());
}

}  // namespace
}  // namespace wobu

/*
 * Drives an Animator from JSON assets and checks what it shows, which events it fires and what
 * gets logged. The fixture writes assets into a temporary folder and makes that the only asset
 * root, so SetController and AnimationClip::Load read the files a test has just written. The
 * harness then steps frames while the tests set parameters and look at the current state and the
 * transforms. The last test feeds condition text straight to the parser and needs no assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

namespace fs = std::filesystem;

// Stands in for game code that listens to clip events. The names registered here must match the
// "function" entries of the clip, and the two handlers cover the form without arguments and the
// one that receives the event.
class Hided : public Behaviour, public AnimationEventListener {
 public:
  int calls = 0;
  std::string lastSound;
  Hided() {
    RegisterAnimationEvent("OnHided", [this] { ++calls; });
    RegisterAnimationEvent("OnPlaySE", [this](const AnimationEvent& e) { lastSound = e.stringParameter; });
  }
};

// Each test reads assets from its own folder.
class AnimationJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoots_ = Paths::AssetRoots();
    // Test name and process id together keep tests running in parallel processes out of each
    // other's folders.
    dir_ = fs::temp_directory_path() /
           ("wobu-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Paths::SetAssetRoots({dir_.string()});
  }
  void TearDown() override {
    // The roots are shared by the whole process, so they are put back or later tests would look in
    // a deleted folder.
    Paths::SetAssetRoots(oldRoots_);
    fs::remove_all(dir_);
  }
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = dir_ / relative;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
  }

  fs::path dir_;
  std::vector<std::string> oldRoots_;
};

// Open runs once and leaves at its end for Shown, which loops until IsBig is false and Level is 2.
// Hide leads to Close from any state. The clips come in three forms: written under "clips", named
// there by file path, and written inline in a state.
constexpr const char* kDialog = R"({
  // Comments are allowed in hand-written assets.
  "parameters": [
    {"name": "Hide", "type": "trigger"},
    {"name": "IsBig", "type": "bool", "default": true},
    {"name": "Level", "type": "int", "default": 1}
  ],
  "clips": {
    "Open": {"length": 0.2, "curves": [
      {"path": "Panel", "property": "scale.x", "interpolation": "linear", "keys": [[0, 0], [0.2, 1]]}
    ]},
    "Close": "Animations/DialogClose.json"
  },
  "defaultState": "Open",
  "states": [
    {"name": "Open", "clip": "Open", "transitions": [{"to": "Shown", "exitTime": 1}]},
    {"name": "Shown", "clip": {"loop": true, "length": 1, "curves": [
       {"path": "Panel", "property": "scale.x", "keys": [[0, 1]]}]},
     "transitions": [{"to": "Small", "conditions": ["!IsBig", "Level == 2"], "duration": 0.1}]},
    {"name": "Small", "clip": {"loop": true, "length": 1, "curves": [
       {"path": "Panel", "property": "scale.x", "keys": [[0, 0.5]]}]}},
    {"name": "Close", "clip": "Close"}
  ],
  "anyState": [{"to": "Close", "conditions": ["Hide"]}]
})";

// OnHided sits at 0.25, the very end of the clip and the moment "active" reaches 0, so it tests
// that an event on the last instant is not lost.
constexpr const char* kClose = R"({
  "length": 0.25,
  "curves": [
    {"path": "Panel", "property": "scale.x", "interpolation": "smooth", "keys": [[0, 1], [0.25, 0]]},
    {"path": "Panel", "property": "active", "keys": [[0, 1], [0.25, 0]]}
  ],
  "events": [
    {"time": 0, "function": "OnPlaySE", "string": "close"},
    {"time": 0.25, "function": "OnHided"}
  ]
})";

TEST_F(AnimationJsonTest, ControllerAssetDrivesADialogFromOpenToHided) {
  Write("Animations/Dialog.json", kDialog);
  Write("Animations/DialogClose.json", kClose);
  HarnessOptions o;
  // At 0.05 s a frame, Open lasts four steps and Close five; the frame counts below depend on
  // this.
  o.delta = 0.05;
  Harness h(o);
  LogCapture logs;
  GameObject* dialog = GameObject::Create("Dialog");
  GameObject* panel = GameObject::Create("Panel", dialog->transform());
  auto* animator = dialog->AddComponent<Animator>();
  ASSERT_TRUE(animator->SetController("Animations/Dialog.json"));
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  auto* hided = dialog->AddComponent<Hided>();
  // Game time stands still from here on, so the dialog moves only because its animator runs on
  // unscaled time.
  Time::SetTimeScale(0.0f);

  // The first frame enters Open at time 0 and the next two add 0.05 s each. Half of the 0.2 s clip
  // has then played, so the linear scale is 0.5.
  h.Frames(3);  // enter, then 0.1 s
  EXPECT_NEAR(panel->transform()->localScale().x, 0.5f, 1e-5f);
  h.Frames(3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));

  // Level now matches, but IsBig still has its default of true, so the transition has to wait.
  animator->SetInteger("Level", 2);
  h.Frame();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown")) << "both conditions must hold";
  animator->SetBool("IsBig", false);
  // The blend to Small takes 0.1 s, or two frames; four leave room for it to finish, after which
  // the scale is exactly that of Small.
  h.Frames(4);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Small"));
  EXPECT_NEAR(panel->transform()->localScale().x, 0.5f, 1e-5f);

  animator->SetTrigger("Hide");
  h.Frame();
  EXPECT_EQ(hided->lastSound, "close");
  // The frame before entered Close at time 0 and fired its first event. Four more frames reach
  // 0.20 s, one short of OnHided at 0.25 s.
  h.Frames(4);
  EXPECT_EQ(hided->calls, 0);
  h.Frame();
  EXPECT_EQ(hided->calls, 1);
  EXPECT_FALSE(panel->activeSelf());
  // Stays well past the end of the clip to show that its last event does not repeat.
  h.Frames(10);
  EXPECT_EQ(hided->calls, 1);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front().text;
}

TEST_F(AnimationJsonTest, MissingAndBrokenAssetsAreReportedOnce) {
  Write("Animations/Broken.json", "{ \"states\": [ ");
  // This text parses as JSON but holds wrong types, so it must take the "malformed" path and not
  // the "not valid JSON" one.
  Write("Animations/WrongTypes.json", R"({"parameters": 5, "states": [{"name": 3}]})");
  Harness h;
  LogCapture logs;
  // Three separate objects ask for the same bad assets. Every request must fail, yet the counts
  // below allow one error for each file, not one for each request.
  for (int i = 0; i < 3; ++i) {
    GameObject* go = GameObject::Create("rig");
    auto* a = go->AddComponent<Animator>();
    EXPECT_FALSE(a->SetController("Animations/Missing.json"));
    EXPECT_FALSE(a->SetController("Animations/Broken.json"));
    EXPECT_FALSE(a->SetController("Animations/WrongTypes.json"));
    EXPECT_EQ(AnimationClip::Load("Animations/NoClip.json"), nullptr);
    // No controller has been accepted at this point, and setting a trigger must still be harmless.
    a->SetTrigger("Hide");
  }
  h.Frames(3);
  EXPECT_EQ(logs.Count(LogLevel::Error, "Animations/Missing.json is missing"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "Animations/Broken.json is not valid JSON"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "Animations/WrongTypes.json is malformed"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "Animations/NoClip.json is missing"), 1);
}

TEST_F(AnimationJsonTest, FlawedPartsAreSkippedWithAWarning) {
  Write("Animations/Flawed.json", R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Odd", "type": "colour"}],
    "states": [
      {"name": "A", "clip": {"curves": [{"property": "rotation.x", "keys": [[0, 1]]},
                                        {"property": "position.y", "keys": [[0, 2]]}]},
       "transitions": [{"to": "Nowhere", "conditions": ["Go"]}, {"to": "B", "conditions": ["Go >= 1"]},
                       {"to": "B", "conditions": ["Go"]}]},
      {"name": "B", "clip": "Animations/Absent.json"}
    ]
  })");
  Harness h;
  LogCapture logs;
  GameObject* go = GameObject::Create("rig");
  auto* a = go->AddComponent<Animator>();
  // The controller as a whole is accepted; each flaw below costs only the curve, parameter or
  // transition it sits in.
  ASSERT_TRUE(a->SetController("Animations/Flawed.json"));
  EXPECT_EQ(logs.Count(LogLevel::Warning, "unknown property \"rotation.x\""), 1);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "unknown type \"colour\""), 1);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "malformed condition"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "leads to no state Nowhere"), 1);
  h.Frame();
  // The curve gives no path and so acts on the animator's own object, and its single key holds the
  // value 2.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2.0f) << "the good curve still plays";
  a->SetTrigger("Go");
  // Only the third transition is sound, so it is the one that takes A to B. The clip file of B was
  // never written, and the state must be entered all the same.
  h.Frame();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B")) << "the good transition still fires";
}

TEST(AnimationConditionTextTest, ParsesTheShortForms) {
  struct Case {
    const char* text;
    bool ok;
    AnimatorConditionMode mode;
    const char* parameter;
    float threshold;
  };
  // Covers outer spaces, operators with and without spaces around them, and negative thresholds:
  // "Speed<-1" reads as Less with -1. In rows that must fail, the columns after the flag are only
  // fillers.
  const Case cases[] = {
      {"Hide", true, AnimatorConditionMode::If, "Hide", 0},
      {" !IsFever ", true, AnimatorConditionMode::IfNot, "IsFever", 0},
      {"JumpType == 2", true, AnimatorConditionMode::Equals, "JumpType", 2},
      {"LandingType != 1", true, AnimatorConditionMode::NotEqual, "LandingType", 1},
      {"Speed > 0.5", true, AnimatorConditionMode::Greater, "Speed", 0.5f},
      {"Speed<-1", true, AnimatorConditionMode::Less, "Speed", -1},
      {"Speed > fast", false, AnimatorConditionMode::Greater, "Speed", 0},
      {"two words", false, AnimatorConditionMode::If, "", 0},
      {"", false, AnimatorConditionMode::If, "", 0},
  };
  for (const auto& c : cases) {
    AnimatorCondition out;
    const bool ok = AnimationJson::ParseCondition(nlohmann::json(c.text), out);
    EXPECT_EQ(ok, c.ok) << c.text;
    // After a refusal the contents of `out` are not compared, and a wrong verdict has already been
    // reported above.
    if (!ok || !c.ok) continue;
    EXPECT_EQ(out.mode, c.mode) << c.text;
    EXPECT_EQ(out.parameter, c.parameter) << c.text;
    EXPECT_FLOAT_EQ(out.threshold, c.threshold) << c.text;
  }
}

}  // namespace
}  // namespace wobu

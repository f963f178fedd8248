/*
 * Runs animators on small hand-built controllers and checks which state they are in, what they
 * write to the scene and which events they send. Each test sets up a Harness, then builds a
 * controller with its layers, states and transitions and hands it to an Animator on a new object
 * through MakeAnimator. Time then moves either by harness frames or by Advance with an exact step.
 * The first frame, or an Advance(0), enters the state, so clip time is counted from the move after
 * it. Probe components record what reached the object, and the tests compare that with values
 * worked out from clip lengths and steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IColorTarget.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Takes the colour an animator writes and hands it back when asked for the current one. It starts
// white, so a channel without a curve has the known value 1 to blend from.
class ColorProbe : public Behaviour, public IColorTarget {
 public:
  Color value = Color::white();
  Color color() const override { return value; }
  void SetColor(Color c) override { value = c; }
};

// Keeps every path it is given, repeats included, so a needless second write of the same sprite
// shows up as an extra entry.
class SpriteProbe : public Behaviour, public ISpriteTarget {
 public:
  std::vector<std::string> shown;
  void SetSpriteByPath(const std::string& path) override { shown.push_back(path); }
};

// Answers "Ping" (recording its arguments), "Vanish" (deactivates its object) and "Perish"
// (destroys it at once).
class EventLog : public Behaviour, public AnimationEventListener {
 public:
  struct Entry {
    // The frame the event arrived on, so a test can check the moment of delivery as well as the
    // count.
    int64_t frame;
    std::string s;
    int i;
    float f;
  };
  std::vector<Entry> pings;
  // The handlers capture this, so they are usable only while the component lives. Registration
  // accepts both a handler that takes the event and one without arguments.
  EventLog() {
    RegisterAnimationEvent("Ping", [this](const AnimationEvent& e) {
      pings.push_back({Time::frameCount(), e.stringParameter, e.intParameter, e.floatParameter});
    });
    RegisterAnimationEvent("Vanish", [this] { gameObject()->SetActive(false); });
    // This destroys the object that holds the log while its own handler is still running, so
    // nothing that uses this may follow the call.
    RegisterAnimationEvent("Perish", [this] { DestroyImmediate(gameObject()); });
  }
};

// The length is set explicitly because many of these clips have no curves at all, yet exit times,
// looping and events depend on it.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop = false) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->loop = loop;
  c->SetLength(length);
  return c;
}

// The time is in seconds from the start of the clip, not a fraction of its length. The string, int
// and float arguments keep their defaults unless the test fills them in.
AnimationEvent Event(float time, std::string name) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(name);
  return e;
}

// A clip holding position x at one value.
std::shared_ptr<AnimationClip> HoldX(const std::string& name, float x, float length = 1.0f, bool loop = true) {
  auto c = MakeClip(name, length, loop);
  // The empty path addresses the animator's own object, which is where X() reads the result.
  c->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Constant(0, length, x));
  return c;
}

// Puts the animator on a fresh object and leaves it at rest: no state is checked until a frame or
// Advance has run. Several animators may be given the same controller, and some tests rely on that
// to see what is shared.
Animator* MakeAnimator(const std::shared_ptr<AnimatorController>& controller, const std::string& name = "rig") {
  GameObject* go = GameObject::Create(name);
  auto* a = go->AddComponent<Animator>();
  a->SetController(controller);
  return a;
}

float X(const Animator* a) { return a->transform()->localPosition().x; }

TEST(AnimatorTest, TriggerRunsItsTransitionAndTheClipEventOncePerPass) {
  HarnessOptions o;
  // At 0.05 s a frame the event at 0.25 s falls five frames after entry and the end of the 0.5 s
  // clip ten frames after it.
  o.delta = 0.05;
  Harness h(o);
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Jump", Type::Trigger);
  auto& base = c->AddLayer("Base Layer");
  auto jump = MakeClip("Jump", 0.5f);
  jump->AddEvent(Event(0.25f, "Ping"));
  base.AddState("Idle", MakeClip("Idle", 1.0f, true)).AddTransition("Jump").AddCondition(Mode::If, 0, "Jump");
  // No exitTime is set, so the default applies. The check that Idle is back ten frames after entry
  // pins that default to the end of the clip.
  base.AddState("Jump", jump).AddTransition("Idle").hasExitTime = true;
  Animator* a = MakeAnimator(c);
  auto* log = a->gameObject()->AddComponent<EventLog>();

  h.Frame();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  for (int pass = 1; pass <= 2; ++pass) {
    a->SetTrigger("Jump");
    h.Frame();
    // The entering frame puts the clip at 0 without consuming its step, so the event is due at
    // entered + 5 and not entered + 4.
    const int64_t entered = Time::frameCount();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump")) << "the same frame the trigger was set";
    EXPECT_FALSE(a->GetBool("Jump")) << "the transition used the trigger up";
    h.Frames(4);
    EXPECT_EQ(log->pings.size(), static_cast<size_t>(pass - 1)) << "0.2 s in, before the event";
    h.Frame();
    ASSERT_EQ(log->pings.size(), static_cast<size_t>(pass));
    EXPECT_EQ(log->pings.back().frame, entered + 5) << "at 0.25 s";
    h.Frames(5);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "back at the end of the clip";
    // Twenty frames are one second, twice the length of the jump, so an event sent again after
    // leaving the state would be counted here.
    h.Frames(20);
    EXPECT_EQ(log->pings.size(), static_cast<size_t>(pass)) << "once per pass";
  }
}

// The steps are shorter than the gap between events, a little shorter than it, and longer than a
// whole pass. A single 1.7 s step must deliver 0, 0.5 and 1 of the loop correctly even though it
// crosses the wrap.
TEST(AnimatorTest, LoopingClipFiresEachEventOncePerPassWhateverTheStep) {
  for (float step : {1.0f / 60.0f, 0.3f, 1.7f}) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    auto clip = MakeClip("Loop", 1.0f, true);
    for (float t : {0.0f, 0.5f, 1.0f}) {
      AnimationEvent e = Event(t, "Ping");
      // The event carries its own time as an argument, so the log can tell the three events apart
      // although they share one name.
      e.floatParameter = t;
      clip->AddEvent(e);
    }
    c->AddLayer("Base Layer").AddState("Loop", clip);
    Animator* a = MakeAnimator(c);
    auto* log = a->gameObject()->AddComponent<EventLog>();
    a->Advance(0);  // enters the state at 0
    double t = 0;
    // Stopping by 2.9 s keeps the run short of the events due at 3 s. With a step of 0.3 the last
    // t is 2.7, which gives 3 starts, 3 middles and 2 ends; with 1.7 it is 1.7, which gives 2, 2
    // and 1.
    while (t + step <= 2.9 + 1e-9) {
      a->Advance(step);
      t += step;
    }
    int starts = 0, middles = 0, ends = 0;
    // Comparing floats exactly is fine here: 0 and 0.5 have exact binary forms and the argument is
    // passed through without arithmetic.
    for (const auto& p : log->pings) (p.f == 0.0f ? starts : (p.f == 0.5f ? middles : ends))++;
    // A pass starts at each whole second (the first on entry), its middle comes half a second
    // later and it ends at the next whole second.
    const int whole = static_cast<int>(std::floor(t + 1e-6));
    EXPECT_EQ(starts, whole + 1) << "step " << step;
    EXPECT_EQ(middles, static_cast<int>(std::floor(t + 0.5 + 1e-6))) << "step " << step;
    EXPECT_EQ(ends, whole) << "step " << step;
  }
}

TEST(AnimatorTest, ExitTimeTransitionsWaitForTheirPoint) {
  struct Case {
    const char* label;
    bool loop;
    // Counted in clip lengths; the clips here last 1 s, so the number reads as seconds too.
    float exitTime;
    float goAt;  // when the bool condition is set; < 0: no condition
    // Seen at the end of a 0.1 s step, so an exit point of 0.75 shows as 0.8.
    float expectedSwitch;
  };
  // The two cases with the condition at 0.7 differ only in looping. A looping clip has already
  // passed 0.5 and must reach it again at 1.5, while a clip played once has no further pass and
  // leaves on the next step.
  const Case cases[] = {
      {"played once, no condition", false, 0.75f, -1, 0.8f},
      {"looping, at the end of the pass", true, 1.0f, -1, 1.0f},
      {"looping, condition after the point waits for the next pass", true, 0.5f, 0.7f, 1.5f},
      {"played once, condition after the point goes at once", false, 0.5f, 0.7f, 0.8f},
      {"played once, condition before the point waits for it", false, 0.5f, 0.2f, 0.5f},
  };
  for (const auto& k : cases) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", Type::Bool);
    auto& base = c->AddLayer("Base Layer");
    auto& t = base.AddState("A", MakeClip("A", 1.0f, k.loop)).AddTransition("B");
    t.hasExitTime = true;
    t.exitTime = k.exitTime;
    if (k.goAt >= 0) t.AddCondition(Mode::If, 0, "Go");
    base.AddState("B", MakeClip("B", 1.0f, true));
    Animator* a = MakeAnimator(c);
    a->Advance(0);
    float switched = -1;
    // The limit of 30 steps covers 3 s. If the transition never happens, switched stays -1 and the
    // comparison fails instead of the loop running on.
    for (int step = 1; step <= 30 && switched < 0; ++step) {
      const float now = step * 0.1f;
      // The condition is set just before the step that starts at goAt. For 0.7 that is the step
      // ending at 0.8, which makes 0.8 the earliest possible switch.
      if (k.goAt >= 0 && std::abs(now - 0.1f - k.goAt) < 1e-4f) a->SetBool("Go", true);
      a->Advance(0.1f);
      if (a->GetCurrentAnimatorStateInfo(0).IsName("B")) switched = now;
    }
    EXPECT_NEAR(switched, k.expectedSwitch, 1e-4f) << k.label;
  }
}

// Walk has no transition of its own to Hit, so reaching Hit from there proves the any-state
// transition. The second trigger arrives while Hit is already playing, where canTransitionToSelf
// decides the outcome.
TEST(AnimatorTest, AnyStateTransitionsLeaveEveryStateAndRestartOnlyWhenAllowed) {
  for (bool toSelf : {false, true}) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Walking", Type::Bool);
    c->AddParameter("Hit", Type::Trigger);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Idle", MakeClip("Idle", 1, true)).AddTransition("Walk").AddCondition(Mode::If, 0, "Walking");
    base.AddState("Walk", MakeClip("Walk", 1, true));
    base.AddState("Hit", MakeClip("Hit", 1.0f)).AddTransition("Idle").hasExitTime = true;
    // AddCondition returns the transition itself, so the reference can be used to set its other
    // options.
    auto& any = base.AddAnyStateTransition("Hit").AddCondition(Mode::If, 0, "Hit");
    any.canTransitionToSelf = toSelf;
    Animator* a = MakeAnimator(c);
    a->Advance(0);
    a->SetBool("Walking", true);
    a->Advance(0.1f);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    a->SetTrigger("Hit");
    a->Advance(0.1f);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    // Hit was entered at 0, so 0.4 s here and 0.1 s below bring it to 0.5 if it is not restarted.
    // That is short of its end, so the way back to Idle plays no part.
    a->Advance(0.4f);
    a->SetTrigger("Hit");
    a->Advance(0.1f);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hit"));
    if (toSelf) {
      EXPECT_NEAR(info.normalizedTime, 0.0f, 1e-6f) << "restarted";
      EXPECT_FALSE(a->GetBool("Hit"));
    } else {
      EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-5f) << "kept playing";
      EXPECT_TRUE(a->GetBool("Hit")) << "an unused trigger stays set";
    }
  }
}

TEST(AnimatorTest, CrossFadeBlendsBothClipsLinearly) {
  Harness h;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Go", Type::Trigger);
  auto& base = c->AddLayer("Base Layer");
  auto move = HoldX("Move", 10);
  // Idle has no alpha curve, so the blend needs a source value from elsewhere: the probe's alpha
  // of 1 at the time of the fade.
  move->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Constant(0, 1, 0));  // only the destination fades out
  auto& t = base.AddState("Idle", HoldX("Idle", 0)).AddTransition("Move");
  t.AddCondition(Mode::If, 0, "Go");
  // One second, so each 0.25 s step below is a quarter of the fade.
  t.duration = 1.0f;
  base.AddState("Move", move);
  Animator* a = MakeAnimator(c);
  auto* tint = a->gameObject()->AddComponent<ColorProbe>();
  a->Advance(0);
  a->SetTrigger("Go");
  // This step only starts the fade. Its 0.1 s does not count towards the blend, or the x values
  // below would be off by 1.
  a->Advance(0.1f);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Move"));
  EXPECT_FLOAT_EQ(X(a), 0.0f) << "the fade starts from the source";
  const float xs[] = {2.5f, 5.0f, 7.5f};
  for (float x : xs) {
    a->Advance(0.25f);
    EXPECT_NEAR(X(a), x, 1e-4f);
    // Alpha runs from 1 to 0 while x runs from 0 to 10, so at x = 2.5 it must be 0.75.
    EXPECT_NEAR(tint->value.a, 1.0f - x / 10.0f, 1e-4f) << "from where the scene stood";
  }
  // The fourth quarter completes the fade: Move becomes the current state and no next state
  // remains.
  a->Advance(0.25f);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  EXPECT_FLOAT_EQ(X(a), 10.0f);
  EXPECT_FLOAT_EQ(tint->value.a, 0.0f);
}

TEST(AnimatorTest, ConditionsTestEachParameterType) {
  struct Case {
    const char* label;
    Type type;
    Mode mode;
    float threshold;
    // Held as a float for all types and converted by the setter that matches the type; for a bool,
    // anything but 0 means true.
    float value;
    bool fires;
  };
  // The rows where value and threshold are equal show that Greater is strict.
  const Case cases[] = {
      {"bool If set", Type::Bool, Mode::If, 0, 1, true},
      {"bool If clear", Type::Bool, Mode::If, 0, 0, false},
      {"bool IfNot clear", Type::Bool, Mode::IfNot, 0, 0, true},
      {"bool IfNot set", Type::Bool, Mode::IfNot, 0, 1, false},
      {"int Equals", Type::Int, Mode::Equals, 2, 2, true},
      {"int Equals other", Type::Int, Mode::Equals, 2, 3, false},
      {"int NotEqual", Type::Int, Mode::NotEqual, 2, 3, true},
      {"int NotEqual same", Type::Int, Mode::NotEqual, 2, 2, false},
      {"int Greater", Type::Int, Mode::Greater, 1, 2, true},
      {"int Greater equal", Type::Int, Mode::Greater, 1, 1, false},
      {"int Less", Type::Int, Mode::Less, 1, 0, true},
      {"float Greater", Type::Float, Mode::Greater, 0.5f, 0.6f, true},
      {"float Greater equal", Type::Float, Mode::Greater, 0.5f, 0.5f, false},
      {"float Less", Type::Float, Mode::Less, 0.5f, 0.4f, true},
      {"float Less above", Type::Float, Mode::Less, 0.5f, 0.7f, false},
  };
  for (const auto& k : cases) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("P", k.type);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Idle", MakeClip("Idle", 1, true)).AddTransition("Target").AddCondition(k.mode, k.threshold, "P");
    base.AddState("Target", MakeClip("Target", 1, true));
    Animator* a = MakeAnimator(c);
    if (k.type == Type::Bool) a->SetBool("P", k.value != 0);
    if (k.type == Type::Int) a->SetInteger("P", static_cast<int>(k.value));
    if (k.type == Type::Float) a->SetFloat("P", k.value);
    // A single Advance(0) both enters Idle and tests its transitions, so the parameter has to be
    // set before it and Target is current right after it.
    a->Advance(0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("Target"), k.fires) << k.label;
  }
}

// Two animators share a controller and differ in update mode, so at time scale 0 the scaled one
// serves as the control.
TEST(AnimatorTest, UnscaledAnimatorsPlayWhileTimeStands) {
  Harness h;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Hide", Type::Trigger);
  auto& base = c->AddLayer("Base Layer");
  auto slide = MakeClip("Open", 1.0f, true);
  // Position x equals the seconds played in the first pass, which makes X() a direct reading of
  // the clip's clock.
  slide->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
  base.AddState("Open", slide);
  auto close = MakeClip("Close", 0.5f);
  close->AddEvent(Event(0.5f, "Ping"));
  base.AddState("Close", close);
  base.AddAnyStateTransition("Close").AddCondition(Mode::If, 0, "Hide");
  Animator* scaled = MakeAnimator(c, "scaled");
  Animator* dialog = MakeAnimator(c, "dialog");
  dialog->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  auto* log = dialog->gameObject()->AddComponent<EventLog>();
  Time::SetTimeScale(0.0f);
  h.Frames(31);  // enters on the first frame, then half a second
  EXPECT_FLOAT_EQ(X(scaled), 0.0f);
  EXPECT_NEAR(X(dialog), 0.5f, 1e-4f);
  dialog->SetTrigger("Hide");
  h.Frame();
  EXPECT_TRUE(dialog->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  // These bring Close to 29/60 s, one frame short of its event at 0.5 s.
  h.Frames(29);
  EXPECT_TRUE(log->pings.empty());
  h.Frame();
  EXPECT_EQ(log->pings.size(), 1u) << "the closing clip ends with its event at time scale 0";
  // Close does not loop and has no transition out, so staying in it past its end must not send the
  // event again.
  h.Frames(30);
  EXPECT_EQ(log->pings.size(), 1u);
}

TEST(AnimatorTest, HigherLayersOverrideByWeight) {
  for (float weight : {0.0f, 0.5f, 1.0f}) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Base", HoldX("Base", 0));
    auto top = HoldX("Top", 10);
    top->SetCurve("Spark", AnimatedProperty::Active, AnimationCurve::Constant(0, 1, 0));
    c->AddLayer("Top").AddState("Top", top);
    Animator* a = MakeAnimator(c);
    // The name and parent have to match the curve's path, which is relative to the animator's
    // object.
    GameObject* spark = GameObject::Create("Spark", a->transform());
    a->SetLayerWeight(a->GetLayerIndex("Top"), weight);
    a->Advance(0);
    EXPECT_NEAR(X(a), 10 * weight, 1e-5f) << weight;
    EXPECT_EQ(spark->activeSelf(), weight < 0.5f) << "flags apply from half weight, " << weight;
  }
}

// Two seconds in 0.1 s steps cross a key at 0, 0.5, 1.0, 1.5 and 2.0, hence five entries. Writing
// the sprite on every Advance would give 21.
TEST(AnimatorTest, SpritesChangeOnlyWhenTheirKeyChanges) {
  Harness h;
  auto c = std::make_shared<AnimatorController>();
  auto blink = MakeClip("Blink", 1.0f, true);
  blink->SetSpriteCurve("Face", {{0.0f, "Sprites/Open.svg"}, {0.5f, "Sprites/Shut.svg"}});
  c->AddLayer("Base Layer").AddState("Blink", blink);
  Animator* a = MakeAnimator(c);
  GameObject* face = GameObject::Create("Face", a->transform());
  auto* probe = face->AddComponent<SpriteProbe>();
  a->Advance(0);
  for (int i = 0; i < 20; ++i) a->Advance(0.1f);
  EXPECT_EQ(probe->shown, (std::vector<std::string>{"Sprites/Open.svg", "Sprites/Shut.svg", "Sprites/Open.svg",
                                                    "Sprites/Shut.svg", "Sprites/Open.svg"}));
}

TEST(AnimatorTest, EventsCarryTheirArgumentsToListenersAndHandlers) {
  Harness h;
  LogCapture logs;
  auto c = std::make_shared<AnimatorController>();
  auto clip = MakeClip("Talk", 1.0f, true);
  AnimationEvent e = Event(0.2f, "Ping");
  e.stringParameter = "jump";
  e.intParameter = 3;
  e.floatParameter = 0.5f;
  clip->AddEvent(e);
  clip->AddEvent(Event(0.4f, "Nobody"));
  c->AddLayer("Base Layer").AddState("Talk", clip);
  Animator* a = MakeAnimator(c);
  // The second animator has neither a listener nor a handler, so both events go unanswered on it.
  Animator* b = MakeAnimator(c, "second");
  auto* log = a->gameObject()->AddComponent<EventLog>();
  std::vector<std::string> heard;
  a->AddEventHandler("Ping", [&](const AnimationEvent& ev) { heard.push_back(ev.stringParameter); });
  // More than three passes of the clip, enough for a warning given per pass to be counted several
  // times.
  h.Frames(200);
  ASSERT_FALSE(log->pings.empty());
  EXPECT_EQ(log->pings[0].s, "jump");
  EXPECT_EQ(log->pings[0].i, 3);
  EXPECT_EQ(log->pings[0].f, 0.5f);
  // The listener component and the added handler each get every Ping; one does not take it away
  // from the other.
  EXPECT_EQ(heard.size(), log->pings.size());
  // Nobody goes unanswered on both animators in every pass, yet one warning is expected because
  // they share the controller.
  EXPECT_EQ(logs.Count(LogLevel::Warning, "Nobody has no receiver"), 1) << "once for the controller";
  EXPECT_EQ(logs.Count(LogLevel::Warning, "Ping has no receiver"), 1) << "the second rig has nobody for Ping";
  (void)b;
}

TEST(AnimatorTest, HandlersMayDeactivateOrDestroyTheAnimatedObject) {
  for (const char* ending : {"Vanish", "Perish"}) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    auto clip = MakeClip("End", 0.5f);
    clip->AddEvent(Event(0.5f, ending));
    clip->AddEvent(Event(0.5f, "Ping"));  // same moment, after the ending: not delivered
    c->AddLayer("Base Layer").AddState("End", clip);
    Animator* a = MakeAnimator(c);
    auto* log = a->gameObject()->AddComponent<EventLog>();
    // A Ref turns false once its object is destroyed. After Perish the raw pointers a and log no
    // longer point to live components, so that branch looks at go alone.
    Ref<GameObject> go = a->gameObject();
    // One second, twice the clip length, so frames also run after the ending has taken effect.
    h.Frames(60);
    if (std::string(ending) == "Vanish") {
      ASSERT_TRUE(go);
      EXPECT_FALSE(go->activeSelf());
      EXPECT_TRUE(log->pings.empty());
    } else {
      EXPECT_FALSE(go);
    }
  }
}

// Without keeping, both the parameter and the state go back: IsFever is false again and the
// animator restarts in Idle, with nothing to lead it to Fever.
TEST(AnimatorTest, DisablingReturnsToDefaultsUnlessAskedToKeep) {
  for (bool keep : {false, true}) {
    Harness h;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("IsFever", Type::Bool);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Idle", HoldX("Idle", 0)).AddTransition("Fever").AddCondition(Mode::If, 0, "IsFever");
    base.AddState("Fever", HoldX("Fever", 5));
    Animator* a = MakeAnimator(c);
    a->keepAnimatorStateOnDisable = keep;
    a->SetBool("IsFever", true);
    h.Frames(2);
    ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Fever"));
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    // Checked before any frame runs, so the reset has to happen in the switch off and on, not in a
    // later update.
    EXPECT_EQ(a->GetBool("IsFever"), keep);
    h.Frames(2);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("Fever"), keep);
  }
}

TEST(AnimatorTest, PlayJumpsToAStateAtATimeAndReportsIt) {
  Harness h;
  auto c = std::make_shared<AnimatorController>();
  auto jump = MakeClip("Jump", 0.5f);
  jump->AddEvent(Event(0.25f, "Ping"));
  c->AddLayer("Base Layer").AddState("Idle", MakeClip("Idle", 1, true));
  c->layers[0].AddState("Jump", jump).tag = "Air";
  Animator* a = MakeAnimator(c);
  auto* log = a->gameObject()->AddComponent<EventLog>();
  // The time is a fraction of the clip: half of 0.5 s is 0.25 s, exactly where Ping sits. Idle was
  // added first, so Jump is current only because of this call.
  a->Play("Jump", -1, 0.5f);
  a->Advance(0);
  const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Jump"));
  // A state answers to its short name and to its name prefixed with the layer, while shortNameHash
  // covers the short one alone.
  EXPECT_TRUE(info.IsName("Base Layer.Jump"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsTag("Air"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Jump"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_EQ(log->pings.size(), 1u) << "entering on the event's time fires it";
  // Half a second is one full length of this clip, so 0.5 becomes 1.5 even though the clip does
  // not loop.
  a->Advance(0.5f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f) << "keeps counting past the end";
}

// The rig has no Body/Arm child and no component that takes a colour, and the controller lacks the
// parameter Nope. Two animators over ten frames meet each problem many times or twice, and one
// warning per controller is expected.
TEST(AnimatorTest, MissingTargetsAndParametersAreReportedOnceAndHarmless) {
  Harness h;
  LogCapture logs;
  auto c = std::make_shared<AnimatorController>();
  auto clip = MakeClip("Wave", 1.0f, true);
  clip->SetCurve("Body/Arm", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
  clip->SetCurve("", AnimatedProperty::ColorR, AnimationCurve::Constant(0, 1, 0.5f));
  c->AddLayer("Base Layer").AddState("Wave", clip);
  Animator* a = MakeAnimator(c);
  Animator* b = MakeAnimator(c, "other");
  a->SetTrigger("Nope");
  b->SetTrigger("Nope");
  h.Frames(10);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "Body/Arm, which is not there"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "nothing to take it"), 1);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "parameter Nope does not exist"), 1);
}

TEST(AnimatorTest, AnimatesChildTransformsByPath) {
  Harness h;
  auto c = std::make_shared<AnimatorController>();
  auto clip = MakeClip("Wave", 1.0f, true);
  clip->SetCurve("Body/Arm", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
  // The arguments are start time, start value, end time and end value, so the scale goes from 1 to
  // 2 and is 1.5 halfway.
  clip->SetCurve("Body", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 2));
  c->AddLayer("Base Layer").AddState("Wave", clip);
  Animator* a = MakeAnimator(c);
  // Body is a direct child and Arm sits under it, so each step of the path Body/Arm names one
  // level below the animator's object.
  GameObject* body = GameObject::Create("Body", a->transform());
  GameObject* arm = GameObject::Create("Arm", body->transform());
  a->Advance(0);
  a->Advance(0.5f);
  EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_NEAR(body->transform()->localScale().y, 1.5f, 1e-5f);
  EXPECT_EQ(body->transform()->localScale().x, 1.0f) << "other axes untouched";
}

}  // namespace
}  // namespace wobu

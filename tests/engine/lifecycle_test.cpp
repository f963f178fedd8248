/*
 * Records hook calls as "label.Hook" strings and compares them with the exact order expected.
 * Recorder appends to the vector of the running LifecycleTest, and Take hands over what has
 * gathered and empties it, so each check sees just the calls made since the last one. The
 * remaining tests use the same harness to check when Ref goes empty, how Transform combines with
 * its parents, and how SceneManager loads and unloads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"

namespace wobu {
namespace {

// Points at the running fixture's vector without owning it. It is null in tests outside
// LifecycleTest, where a Recorder then writes nothing.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Behaviour {
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    if (g_events) g_events->push_back(label + "." + what);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events = &events; }
  // Harnesses are locals of the test bodies, so their shutdown calls are already recorded when the
  // pointer is cleared here.
  void TearDown() override { g_events = nullptr; }
  std::vector<std::string> events;
  std::vector<std::string> Take() {
    auto out = events;
    events.clear();
    return out;
  }
};

TEST_F(LifecycleTest, RunsHooksInOrderAcrossAFrame) {
  HarnessOptions o;
  o.delta = 0.02;  // exactly one physics step per frame
  Harness h(o);
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  // Start waits for the first frame and comes before that frame's physics step. It runs once, so
  // the list of the second frame has none.
  h.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  Destroy(go);
  EXPECT_TRUE(Take().empty()) << "destroy is deferred to the end of the frame";
  // The object still gets its whole last frame; OnDisable and OnDestroy follow after LateUpdate.
  h.Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                               "r.OnDestroy"}));
}

TEST_F(LifecycleTest, BuilderSetsFieldsBeforeAwake) {
  Harness h;
  // Awake has to wait until the builder is done. If it ran inside AddComponent, the first event
  // would read "r.Awake", because the label is set only on the line after.
  h.engine().templates().Register("Things/Thing", [](GameObject& root) {
    auto* r = root.AddComponent<Recorder>();
    r->label = "built";
    GameObject* child = GameObject::Create("child", root.transform());
    child->AddComponent<Recorder>()->label = "child";
  });
  Template t = h.engine().templates().Find("Things/Thing");
  ASSERT_TRUE(t.valid());
  GameObject* root = t.Instantiate();
  // The new object is named after the last part of the template's path.
  EXPECT_EQ(root->name(), "Thing");
  EXPECT_EQ(Take(), (std::vector<std::string>{"built.Awake", "built.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForAwakeUntilActivated) {
  Harness h;
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  h.Frame();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  go->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
  // Switched off while its object is inactive, which makes no call; the activation that follows
  // must then stay silent too.
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_TRUE(Take().empty()) << "a disabled component gets no OnEnable";
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnEnable"}));
  // The component has not been active and enabled during any earlier frame, so its Start is still
  // due and comes first.
  h.Frame();
  EXPECT_EQ(Take().front(), "r.Start");
}

TEST_F(LifecycleTest, ChildActiveFollowsParent) {
  Harness h;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>()->label = "c";
  // Drops the Awake and OnEnable of the setup, so that the lists below hold only what switching
  // the parent causes.
  Take();
  parent->SetActive(false);
  // The child keeps its own flag; only the state combined with its parents changes, and that is
  // what drives the hooks.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowAndChildrenGoToo) {
  Harness h;
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>()->label = "p";
  GameObject* child = GameObject::Create("c", parent->transform());
  child->AddComponent<Recorder>()->label = "c";
  Ref<GameObject> childRef = child;
  Take();
  // The whole tree is disabled, parent first, before the first OnDestroy runs, and everything has
  // happened by the time the call returns.
  DestroyImmediate(parent);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRef);
  h.Frame();
}

TEST(RefTest, ReadsEmptyAfterDestroy) {
  Harness h;
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> goRef = go;
  Ref<Recorder> compRef = r;
  // A Ref to the base class made from a Ref to the derived one has to go empty along with it.
  Ref<Component> baseRef = compRef;
  Destroy(go);
  EXPECT_TRUE(goRef) << "still there until the end of the frame";
  h.Frame();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(compRef.Get(), nullptr);
}

TEST(RefTest, DestroyingOneComponentLeavesTheObject) {
  Harness h;
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref = r;
  Destroy(r);
  h.Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST(TransformTest, WorldFollowsParentsAndReparentKeepsWorld) {
  Harness h;
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("c", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // The parent's scale, rotation and position apply in that order: (1, 0, 0) is scaled to (2, 0,
  // 0), turned by 90 degrees to (0, 2, 0) and moved to (10, 2, 0).
  const Vector3 w = child->transform()->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);

  // Leaving the parent keeps the world placement, so the parent's scale of 2 moves into the
  // child's own local scale.
  child->transform()->SetParent(nullptr);
  EXPECT_NEAR(child->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(child->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-4);

  // With false the local values are kept instead, so the child's world placement jumps and its
  // stamp must rise. Its local position is now (10, 2, 0); under a parent at the origin that
  // scales to (20, 4, 0) and turns to (-4, 20, 0), hence a y of 20.
  const uint64_t before = child->transform()->changeStamp();
  child->transform()->SetParent(parent->transform(), false);
  EXPECT_GT(child->transform()->changeStamp(), before);
  parent->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_NEAR(child->transform()->position().y, 2 * 10, 1e-3);
}

TEST(TransformTest, EulerRoundTrip) {
  for (Vector3 e : {Vector3{0, 0, 30}, Vector3{10, 20, 30}, Vector3{0, 180, 0}, Vector3{45, 0, 270}}) {
    // Different angles can describe the same rotation, as (0, 180, 0) and (180, 0, 180) do, so the
    // rotations are compared and not the numbers.
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    const Quaternion a = Quaternion::Euler(e);
    const Quaternion b = Quaternion::Euler(back);
    EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(SceneTest, LoadSingleAdditiveAsyncAndDontDestroy) {
  Harness h;
  SceneManager& sm = h.engine().scenes();
  int built = 0;
  sm.Register("A", [&](Scene&) {
    ++built;
    GameObject::Create("inA");
  });
  sm.Register("B", [](Scene&) { GameObject::Create("inB"); });
  Scene* a = sm.LoadScene("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->rootCount(), 1);
  EXPECT_EQ(sm.GetActiveScene(), a);
  // Made while A is the active scene, so it would go with A in the single load below if it were
  // not marked to stay.
  GameObject* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);

  AsyncOperation op = sm.LoadSceneAsync("B", LoadSceneMode::Additive);
  // Nothing is built before the next frame, so there is still time to attach the callback.
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(sm.GetSceneByName("B"), nullptr);
  bool completed = false;
  op.OnCompleted([&] { completed = true; });
  h.Frame();
  EXPECT_TRUE(op.isDone());
  EXPECT_TRUE(completed);
  EXPECT_NE(sm.GetSceneByName("B"), nullptr);
  EXPECT_EQ(sm.GetActiveScene(), a) << "additive keeps the active scene";

  sm.LoadScene("A");  // single: unloads A and B, builds A afresh
  EXPECT_EQ(built, 2);
  EXPECT_EQ(sm.sceneCount(), 1);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("inB"), nullptr);

  // Unloading waits for the frame as well, so A can still be found right after the call.
  AsyncOperation unload = sm.UnloadSceneAsync("A");
  EXPECT_NE(sm.GetSceneByName("A"), nullptr);
  h.Frame();
  EXPECT_TRUE(unload.isDone());
  EXPECT_EQ(sm.GetSceneByName("A"), nullptr);
}

// The engine gives freed memory back behind a change of screen, never when a dialog closes.
TEST(SceneTest, OnlyTearingDownTheActiveSceneCountsAsAChangeOfScreen) {
  Harness h;
  SceneManager& sm = h.engine().scenes();
  sm.Register("Screen", [](Scene&) { GameObject::Create("screen"); });
  sm.Register("Dialog", [](Scene&) { GameObject::Create("dialog"); });
  sm.LoadScene("Screen");
  sm.LoadScene("Dialog", LoadSceneMode::Additive);
  (void)sm.TakeSceneTornDown();
  // The take just above throws away whatever the first loads raised, so the next answer depends on
  // this unload alone.
  EXPECT_TRUE(sm.UnloadScene("Dialog"));
  EXPECT_FALSE(sm.TakeSceneTornDown()) << "a dialog's scene closing";
  sm.LoadScene("Screen");
  EXPECT_TRUE(sm.TakeSceneTornDown()) << "a single load replaces the screen";
  EXPECT_FALSE(sm.TakeSceneTornDown()) << "taken once";
  sm.LoadScene("Dialog", LoadSceneMode::Additive);
  // The additive load left Screen as the active scene, so this counts as a change although Dialog
  // stays loaded.
  EXPECT_TRUE(sm.UnloadScene("Screen"));
  EXPECT_TRUE(sm.TakeSceneTornDown()) << "the active screen unloaded on its own";
}

TEST(SceneTest, UnknownSceneLogsAndFails) {
  Harness h;
  LogCapture log;
  EXPECT_EQ(h.engine().scenes().LoadScene("Nope"), nullptr);
  // The async form fails at once too, without a frame, and logs its own error, which makes two.
  EXPECT_TRUE(h.engine().scenes().LoadSceneAsync("Nope").failed());
  EXPECT_EQ(log.Count(LogLevel::Error, "Nope"), 2);
}

// Puts the application hooks in the same list as the lifecycle ones, so their order can be
// compared.
class PlatformListener : public Recorder {
 public:
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponentsAndQuitComesBeforeAnyDestroy) {
  {
    // The inner block ends the harness before atExit is taken, so the calls made during shutdown
    // are in that list.
    Harness h;
    GameObject::Create("a")->AddComponent<PlatformListener>()->label = "a";
    GameObject* off = GameObject::Create("off");
    off->AddComponent<PlatformListener>()->label = "off";
    // This one has already woken and is switched off afterwards, so its silence comes from being
    // inactive.
    off->SetActive(false);
    h.Frame();
    Take();
    h.engine().SetApplicationPaused(true);
    h.engine().SetApplicationPaused(true);  // no news, no call
    h.engine().SetApplicationPaused(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Pause", "a.Resume"}));
  }
  const std::vector<std::string> atExit = Take();
  ASSERT_FALSE(atExit.empty());
  EXPECT_EQ(atExit.front(), "a.Quit");
  EXPECT_EQ(std::count(atExit.begin(), atExit.end(), "a.Quit"), 1);
  EXPECT_EQ(std::count(atExit.begin(), atExit.end(), "off.Quit"), 0);
}

}  // namespace
}  // namespace wobu

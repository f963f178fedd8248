/*
 * Exercises helpers that search, change and measure a hierarchy of transforms. A fixture builds
 * the same small tree for each test, and hits are identified by marker label, object name or path,
 * so a wrong one shows up as readable text. The searches hand their matches to an optional
 * callback and return whether there was one. Further tests destroy objects from inside callbacks,
 * move an object between parents, and edit single components of position, rotation and scale. The
 * last test passes null transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TransformExtensions.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/physics/LayerMask.h"

namespace wobu {
namespace {

namespace TE = TransformExtensions;

// The label tells two markers on the same object apart, which the object's name could not do.
class Marker : public Component {
 public:
  explicit Marker(std::string label) : label(std::move(label)) {}
  std::string label;
};
// Carries no data, so hits of this type are identified by the name of the object that owns them.
class Other : public Component {};

// root
// ├─ a      Marker a1, Marker a2
// │  ├─ a1  Other
// │  │  └─ deep  Marker deep
// │  └─ dup
// ├─ b
// │  └─ b1  Marker b1 (inactive)
// └─ c      Other
//    ├─ target
//    └─ dup
class TransformExtensionsTest : public ::testing::Test {
 protected:
  // The order of creation is the order of the children, and the expected lists below rely on it: a
  // before b before c, and a1 before dup.
  void SetUp() override {
    root = GameObject::Create("root")->transform();
    a = Child("a", root);
    a->gameObject()->AddComponent<Marker>("a1");
    a->gameObject()->AddComponent<Marker>("a2");
    a1 = Child("a1", a);
    a1->gameObject()->AddComponent<Other>();
    deep = Child("deep", a1);
    deep->gameObject()->AddComponent<Marker>("deep");
    // The first of two objects with this name; the other sits under c, so a name search can show
    // which one it reaches first.
    Child("dup", a);
    b = Child("b", root);
    b1 = Child("b1", b);
    b1->gameObject()->AddComponent<Marker>("b1");
    // Inactive on purpose, to show that the helpers do not pass over it.
    b1->gameObject()->SetActive(false);
    c = Child("c", root);
    c->gameObject()->AddComponent<Other>();
    Child("target", c);
    Child("dup", c);
  }

  static Transform* Child(const char* name, Transform* parent) { return GameObject::Create(name, parent)->transform(); }

  // Keeps the order of the input, so comparing the names also checks the order of the visits.
  template <typename T>
  static std::vector<std::string> Owners(const std::vector<T*>& found) {
    std::vector<std::string> names;
    for (T* t : found) names.push_back(t->gameObject()->name());
    return names;
  }

  // Takes the whole search as a function of its callback, so the returned bool is checked against
  // the matches for each kind of search. The callers' lambdas take auto because the callback is a
  // lambda with an unnamed type.
  template <typename F>
  static std::vector<std::string> Labels(F find) {
    std::vector<std::string> labels;
    const bool any = find([&](Marker* m) { labels.push_back(m->label); });
    EXPECT_EQ(any, !labels.empty()) << "the result says whether anything matched";
    return labels;
  }

  // Built with the fixture object, before SetUp runs, so the engine is there when the tree is
  // created.
  Harness h;
  // These raw pointers do not notice when their objects are destroyed; a test that has to know
  // takes a Ref beforehand.
  Transform* root = nullptr;
  Transform* a = nullptr;
  Transform* a1 = nullptr;
  Transform* deep = nullptr;
  Transform* b = nullptr;
  Transform* b1 = nullptr;
  Transform* c = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(TransformExtensionsTest, ComponentSearches) {
  // Mind the names: the label a1 sits on object a, while the object named a1 holds an Other and no
  // Marker.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindComponent<Marker>(a, cb); }), Strings{"a1"});
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindComponent<Marker>(root, cb); }), Strings{});
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindComponents<Marker>(a, cb); }), (Strings{"a1", "a2"}));
  // Direct children only, in order; the first child with one ends the search.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindChildComponent<Marker>(root, cb); }), Strings{"a1"});
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindChildComponent<Marker>(c, cb); }), Strings{});
  // One match per child: a also holds a2, which is not reported.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindAllChildComponent<Marker>(root, cb); }), Strings{"a1"});
  // Inactive objects are part of the tree.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindChildComponent<Marker>(b, cb); }), Strings{"b1"});
  // Each child's own components, then its subtree; never the object itself.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindAllChildrensComponent<Marker>(root, cb); }),
            (Strings{"a1", "a2", "deep", "b1"}));
  // deep has no children, and its own marker does not count.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindAllChildrensComponent<Marker>(deep, cb); }), Strings{});
  // The nearest ancestor, not the object itself.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindParentsComponent<Marker>(deep, cb); }), Strings{"a1"});
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindParentsComponent<Marker>(root, cb); }), Strings{});

  std::vector<Other*> others;
  EXPECT_TRUE(TE::FindAllChildComponent<Other>(root, [&](Other* o) { others.push_back(o); }));
  EXPECT_EQ(Owners(others), Strings{"c"});
  others.clear();
  // The parent of deep already holds an Other, so the search ends one level up.
  EXPECT_TRUE(TE::FindParentsComponent<Other>(deep, [&](Other* o) { others.push_back(o); }));
  EXPECT_EQ(Owners(others), Strings{"a1"});
  EXPECT_TRUE(TE::FindComponent<Other>(c)) << "the callback may be left out";
}

// Direct children are all tried before any grandchild: c's Other wins over a1's, which comes
// earlier depth first.
TEST_F(TransformExtensionsTest, ChildrensSearchTriesEachLevelFirst) {
  std::vector<Other*> found;
  EXPECT_TRUE(TE::FindChildrensComponent<Other>(root, [&](Other* o) { found.push_back(o); }));
  EXPECT_EQ(Owners(found), Strings{"c"});
  // Neither a1 nor dup holds a Marker, so the search goes down a level to deep; the markers on a
  // itself are ignored.
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindChildrensComponent<Marker>(a, cb); }), Strings{"deep"});
  EXPECT_EQ(Labels([&](auto cb) { return TE::FindChildrensComponent<Marker>(b, cb); }), Strings{"b1"});
  EXPECT_FALSE(TE::FindChildrensComponent<Marker>(c));
}

TEST_F(TransformExtensionsTest, NameSearchesAndPaths) {
  std::vector<Transform*> found;
  auto collect = [&](Transform* t) { found.push_back(t); };
  // Both objects named dup are two levels down, and the one under a comes first because a is
  // visited before c.
  EXPECT_TRUE(TE::FindChildrensByName(root, "dup", collect));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(TE::GetPath(found[0]), "root/a/dup") << "depth first, pre-order";
  found.clear();
  EXPECT_TRUE(TE::FindAllChildrensByName(root, "dup", collect));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(TE::GetPath(found[1]), "root/c/dup");
  found.clear();
  EXPECT_FALSE(TE::FindChildrensByName(root, "root", collect)) << "descendants only";
  EXPECT_FALSE(TE::FindAllChildrensByName(root, "nobody", collect));
  EXPECT_TRUE(found.empty());

  std::vector<std::string> names;
  for (Transform* t : TE::AllChildrens(root)) names.push_back(t->gameObject()->name());
  // Each parent comes before its children, and a whole subtree is finished before the next sibling
  // starts. The root itself is left out.
  EXPECT_EQ(names, (Strings{"a", "a1", "deep", "dup", "b", "b1", "c", "target", "dup"}));
  EXPECT_EQ(TE::GetPath(deep), "root/a/a1/deep");
  EXPECT_EQ(TE::GetPath(root), "root");
}

// A callback may destroy what it is given; matches that died with it are skipped, not touched.
TEST_F(TransformExtensionsTest, CallbacksMayChangeTheTree) {
  std::vector<std::string> seen;
  // The first callback destroys a with everything below it, so two of the four matches are gone
  // before their turn and b1 is next.
  EXPECT_TRUE(TE::FindAllChildrensComponent<Marker>(root, [&](Marker* m) {
    seen.push_back(m->label);
    DestroyImmediate(m->gameObject());
  }));
  EXPECT_EQ(seen, (Strings{"a1", "b1"})) << "a2 and deep went with a";
  // Left are b, which only lost its child, and c.
  EXPECT_EQ(root->childCount(), 2);

  int calls = 0;
  EXPECT_TRUE(TE::FindAllChildrensByName(root, "dup", [&](Transform* t) {
    ++calls;
    DestroyImmediate(t->gameObject());
  }));
  // The dup under a went with a in the first half, so only the one under c is left to find.
  EXPECT_EQ(calls, 1);
  h.Frame();
}

TEST_F(TransformExtensionsTest, DestroyAllChildrensAndLayers) {
  // Taken before the destruction, since the raw pointer cannot be asked afterwards. deep is a
  // grandchild of a, so this shows that the whole subtree goes. No frame runs in between: the
  // removal takes effect at once.
  Ref<Transform> deepRef = deep;
  TE::DestroyAllChildrens(a);
  EXPECT_EQ(a->childCount(), 0);
  EXPECT_FALSE(deepRef);
  TE::DestroyAllChildrens(a);  // nothing left: nothing happens

  TE::SetLayer(root, 8);
  for (Transform* t : TE::AllChildrens(root)) EXPECT_EQ(t->gameObject()->layer(), 8) << t->gameObject()->name();
  EXPECT_EQ(root->gameObject()->layer(), 8);
  // Overwrites the 8 in this branch only; c is checked below to have kept it.
  TE::SetLayer(b, 4);
  EXPECT_EQ(b1->gameObject()->layer(), 4) << "inactive descendants too";
  EXPECT_EQ(c->gameObject()->layer(), 8);

  TE::SetLayer(c, std::string("UI"));
  EXPECT_EQ(c->GetChild(0)->gameObject()->layer(), LayerMask::kUI);
  // By now this is the UI layer set above, not 8.
  const int before = c->gameObject()->layer();
  LogCapture log;
  TE::SetLayer(c, std::string("NoSuchLayer"));
  EXPECT_EQ(c->gameObject()->layer(), before) << "an unknown name changes nothing";
  EXPECT_EQ(c->GetChild(0)->gameObject()->layer(), before);
  EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchLayer"), 1);
}

TEST_F(TransformExtensionsTest, ReparentKeepingState) {
  // The new parent differs from root in position, rotation and scale, so keeping the world state
  // takes a real conversion.
  Transform* p = Child("p", root);
  p->SetPosition({10, 0, 0});
  p->SetLocalEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 2});
  Transform* item = Child("item", root);
  item->SetPosition({1, 2, 0});
  item->SetLocalEulerAngles({0, 0, 30});
  item->SetLocalScale({3, 3, 3});

  // To stay at 30 degrees in the world, item needs a local angle of 30 - 90 = -60 under p. Its
  // local scale stays 3, so in the world it grows to 2 * 3 = 6.
  TE::AddChildKeepState(p, item);
  EXPECT_EQ(item->parent(), p);
  EXPECT_NEAR(item->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(item->eulerAngles().z, 30.0f, 1e-3f);
  EXPECT_EQ(item->localScale(), Vector3(3, 3, 3)) << "the local scale, not the world scale, is kept";

  // The arguments are the other way round from AddChildKeepState: the child first, then the
  // parent.
  TE::SetParentKeepState(item, root);
  EXPECT_EQ(item->parent(), root);
  EXPECT_NEAR(item->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->eulerAngles().z, 30.0f, 1e-3f);
  EXPECT_EQ(item->localScale(), Vector3(3, 3, 3));
}

TEST_F(TransformExtensionsTest, OneComponentChanges) {
  // Puts t at world (11, 22, 33) once its own offset is set, so that world and local edits give
  // different numbers.
  a->SetLocalPosition({10, 20, 30});
  Transform* t = a1;
  t->SetLocalPosition({1, 2, 3});
  TE::SetPositionX(t, 0);
  EXPECT_EQ(t->position(), Vector3(0, 22, 33));
  TE::AddPositionY(t, 1);
  TE::SetPositionZ(t, 5);
  // World (0, 23, 5) less the parent's (10, 20, 30).
  EXPECT_EQ(t->localPosition(), Vector3(-10, 3, -25));
  TE::SetLocalPositionY(t, 7);
  TE::AddLocalPositionX(t, 1);
  TE::AddLocalPositionZ(t, 1);
  // From (-10, 3, -25): y is replaced by 7, x and z each go up by 1.
  EXPECT_EQ(t->localPosition(), Vector3(-9, 7, -24));

  TE::SetLocalEulerAnglesZ(t, 45);
  EXPECT_NEAR(t->localEulerAngles().z, 45.0f, 1e-3f);
  TE::AddLocalEulerAnglesZ(t, 15);
  EXPECT_NEAR(t->localEulerAngles().z, 60.0f, 1e-3f);
  // Turning the parent brings t from 60 to 70 degrees in the world, so adding 5 gives 75.
  a->SetLocalEulerAngles({0, 0, 10});
  TE::AddEulerAnglesZ(t, 5);
  EXPECT_NEAR(t->eulerAngles().z, 75.0f, 1e-3f);
  TE::SetEulerAnglesZ(t, 20);
  EXPECT_NEAR(t->eulerAngles().z, 20.0f, 1e-3f);
  // World 20 less the parent's 10.
  EXPECT_NEAR(t->localEulerAngles().z, 10.0f, 1e-3f);

  TE::SetLocalScaleX(t, 2);
  TE::MulLocalScaleY(t, 3);
  TE::SetLocalScaleZ(t, 4);
  // The scale starts at 1 on each axis, so multiplying y by 3 gives 3.
  EXPECT_EQ(t->localScale(), Vector3(2, 3, 4));
  TE::MulLocalScaleX(t, 0.5f);
  EXPECT_EQ(t->localScale(), Vector3(1, 3, 4));
  TE::SetLocalScale(t, 2);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
  TE::AddLocalScale(t, 0.5f);
  EXPECT_EQ(t->localScale(), Vector3(2.5f, 2.5f, 2.5f));
}

TEST_F(TransformExtensionsTest, NearChecksAndForwardAngle) {
  a->SetLocalPosition({5, 0, 0});
  Transform* x = Child("x", a);  // world (5, 0, 0), local (0, 0, 0)
  Transform* y = Child("y", c);  // world (3, 4, 0), local (0, 0, 0)
  // Moving c carries y along in the world while its local position stays zero, which lets the
  // world and local checks disagree.
  c->SetLocalPosition({3, 4, 0});
  // The offset is (2, -4, 0), a distance of sqrt(20), about 4.47, so 4.4 is just too short. The
  // next line adds 1e-5 to allow for rounding.
  EXPECT_FALSE(TE::NearCheck(x, y, 4.4f));
  EXPECT_TRUE(TE::NearCheck(x, y, std::sqrt(20.0f) + 1e-5f));
  EXPECT_TRUE(TE::NearCheck(x, Vector3{5, 0, 0}, 0)) << "max 0 for the same point";
  EXPECT_FALSE(TE::NearCheck(x, Vector3{5, 0, 0.001f}, 0));
  // The points are exactly 2 apart in x, so the limit itself still counts as near.
  EXPECT_TRUE(TE::NearCheckX(x, y, 2));
  EXPECT_FALSE(TE::NearCheckX(x, y, 1.9f));
  EXPECT_TRUE(TE::NearCheckY(x, Vector3{0, 1, 0}, 1));
  EXPECT_TRUE(TE::NearCheckZ(x, y, 0));
  EXPECT_TRUE(TE::LocalNearCheck(x, y, 0)) << "both sit at their parent's origin";
  // Only x is compared; the 9s would fail the check if the other axes mattered.
  EXPECT_TRUE(TE::LocalNearCheckX(x, Vector3{0.5f, 9, 9}, 0.5f));
  EXPECT_FALSE(TE::LocalNearCheckY(x, Vector3{0, 1, 0}, 0.5f));
  EXPECT_TRUE(TE::LocalNearCheckZ(x, y, 0));

  Transform* eye = Child("eye", root);
  // Seen from the origin facing +z, a target towards +x is at +90 degrees; its height of 3 is
  // ignored. Targets on the other side give negative angles, as in the next line.
  EXPECT_NEAR(TE::ForwardToTargetPositionXZAngle(eye, Vector3{1, 3, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(TE::ForwardToTargetPositionXZAngle(eye, Vector3{-1, 0, 1}), -45.0f, 1e-3f);
  eye->SetLocalEulerAngles({0, 90, 0});  // now facing +x
  EXPECT_NEAR(TE::ForwardToTargetPositionXZAngle(eye, Vector3{1, 0, 0}), 0.0f, 1e-3f);
  EXPECT_NEAR(TE::ForwardToTargetPositionXZAngle(eye, x), 0.0f, 1e-3f);
}

TEST_F(TransformExtensionsTest, NullTransformsAreHarmless) {
  Transform* none = nullptr;
  // With null, searches report no match, readers return something empty and setters do nothing.
  EXPECT_FALSE(TE::FindComponent<Marker>(none));
  EXPECT_FALSE(TE::FindAllChildrensComponent<Marker>(none));
  EXPECT_FALSE(TE::FindParentsComponent<Marker>(none));
  EXPECT_FALSE(TE::FindChildrensByName(none, "a"));
  EXPECT_TRUE(TE::AllChildrens(none).empty());
  EXPECT_EQ(TE::GetPath(none), "");
  TE::DestroyAllChildrens(none);
  TE::SetLayer(none, 3);
  TE::SetPositionX(none, 1);
  TE::SetParentKeepState(none, root);
  // The limit of 100 is generous, so that only the null, on either side, can be the reason for
  // false.
  EXPECT_FALSE(TE::NearCheck(none, root, 100));
  EXPECT_FALSE(TE::NearCheck(root, none, 100));
}

}  // namespace
}  // namespace wobu

/*
 * Exercises three groups of helpers: singleton lookup, transform tweens, and weighted choice with
 * shuffling. The singleton and tween tests build a Harness first, then create objects and step
 * frames by hand, so that delayed destruction and movement happen at known points. The choice
 * tests run without a harness and pass in a seeded Random, which makes each run repeat the same
 * draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/ListExtensions.h"
#include "core/LocalScaleTo.h"
#include "core/MoveTo.h"
#include "core/PersistentSingleton.h"
#include "core/Rotate.h"
#include "core/RotateTo.h"
#include "core/RotateToZ.h"
#include "core/SceneSingleton.h"
#include "engine/base/Log.h"
#include "engine/harness/Harness.h"
#include "engine/object/Transform.h"

namespace wobu {
namespace {

class Director : public SceneSingleton<Director> {};
class Keeper : public PersistentSingleton<Keeper> {};

TEST(SingletonTest, SceneSingletonLogsOncePerCallWhenMissing) {
  Harness h;
  LogCapture log;
  EXPECT_EQ(Director::Instance(), nullptr);
  EXPECT_EQ(Director::Instance(), nullptr);
  EXPECT_FALSE(Director::ExistsInstance());
  // Two failed lookups give two lines; ExistsInstance asks the same question without logging.
  EXPECT_EQ(log.Count(LogLevel::Error, "Director is nothing."), 2);

  auto* d = GameObject::Create("d")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance(), d);
  auto* second = GameObject::Create("d2")->AddComponent<Director>();
  // The Ref turns false once its object is destroyed, while the raw pointer would be left
  // dangling.
  Ref<Director> secondRef = second;
  // True is the answer for the extra component, false for the one Instance() returned above. After
  // the next frame the extra one is gone and d is still there.
  EXPECT_TRUE(second->CheckInstance());
  EXPECT_FALSE(d->CheckInstance());
  h.Frame();
  EXPECT_FALSE(secondRef);
  Destroy(d->gameObject());
  h.Frame();
  // Without this the two lines from the first lookups would be counted below as well.
  log.Clear();
  EXPECT_EQ(Director::Instance(), nullptr) << "a destroyed instance is forgotten";
  EXPECT_EQ(log.Count("Director is nothing."), 1);
}

TEST(SingletonTest, PersistentSingletonIsCreatedAndSurvivesSceneLoads) {
  Harness h;
  h.engine().scenes().Register("S", [](Scene&) {});
  h.engine().scenes().LoadScene("S");
  LogCapture log;
  // With no Keeper around, Instance() makes the object itself, named after the class, where the
  // scene kind returns null and logs an error.
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject()->name(), "Keeper");
  EXPECT_EQ(Keeper::Instance(), k);
  h.engine().scenes().LoadScene("S");
  h.Frame();
  EXPECT_EQ(Keeper::Instance(), k);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TweenTest, MoveScaleRotateReachTheirTargetsAndCallBackOnce) {
  Harness h;
  GameObject* go = GameObject::Create("t");
  go->transform()->SetPosition({1, 2, 0});
  auto* move = go->AddComponent<MoveTo>();
  auto* scale = go->AddComponent<LocalScaleTo>();
  auto* rot = go->AddComponent<RotateToZ>();
  EXPECT_EQ(move->InitializePosition(), (Vector3{1, 2, 0}));
  // The three tweens share this counter, so the 3 expected below is one call from each.
  int ends = 0;
  // Holds x after each frame. xs[2] is the value after three of the 30 frames that 0.5 s takes,
  // where a linear move over 4 units would have covered 0.4.
  std::vector<float> xs;
  move->ChangePosition({5, 2, 0}, 0.5f, [&] { ++ends; }, EasingType::Smooth);
  scale->ChangeLocalScale({2, 2, 2}, 0.25f, [&] { ++ends; });
  rot->ChangeRotation(90.0f, 0.5f, [&] { ++ends; });
  EXPECT_EQ(go->transform()->position().x, 1.0f) << "the first step waits for the next frame";
  // Sixty frames are one second, twice the longest duration, so a callback that fired again would
  // be noticed.
  for (int i = 0; i < 60; ++i) {
    h.Frame();
    xs.push_back(go->transform()->position().x);
  }
  EXPECT_EQ(ends, 3);
  EXPECT_NEAR(go->transform()->position().x, 5, 1e-5);
  EXPECT_NEAR(go->transform()->localScale().y, 2, 1e-5);
  EXPECT_NEAR(go->transform()->eulerAngles().z, 90, 1e-3);
  // Smooth easing starts slower than linear would.
  EXPECT_LT(xs[2] - 1.0f, 4.0f * 3.0f / 30.0f);

  // Stop ends where it is, calling nothing.
  move->ChangePosition({0, 0, 0}, 1.0f, [&] { ++ends; });
  h.Frames(5);
  move->Stop();
  const float stoppedAt = go->transform()->position().x;
  // As long as the whole move would have taken, so a tween still running would shift the object or
  // raise the counter.
  h.Frames(60);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(go->transform()->position().x, stoppedAt);
}

TEST(TweenTest, RotateToAndSpin) {
  Harness h;
  GameObject* go = GameObject::Create("r");
  auto* to = go->AddComponent<RotateTo>();
  to->ChangeRotation(Quaternion::Euler(0, 0, 45), 0.1f);
  h.Frames(10);
  EXPECT_NEAR(go->transform()->eulerAngles().z, 45, 1e-3);
  GameObject* spinner = GameObject::Create("s");
  spinner->AddComponent<Rotate>()->speed = 3;
  h.Frames(10);
  // Ten frames turn 30 degrees, 3 per frame. The turn is negative about z, and the angle reads
  // back as 330 rather than -30.
  EXPECT_NEAR(spinner->transform()->eulerAngles().z, 360 - 30, 1e-2) << "about the backward axis";
}

struct Row : ChooseData {
  int id = 0;
};

Row MakeRow(int id, float ratio) {
  Row r;
  r.id = id;
  r.ratio = ratio;
  return r;
}

TEST(ChoiceTest, RandomChooseRatioFollowsTheWeights) {
  Random random(42);
  // The weights add up to 10, so the expected shares are 1/10, 0, 3/10 and 6/10.
  const std::vector<Row> rows = {MakeRow(1, 1), MakeRow(2, 0), MakeRow(3, 3), MakeRow(4, 6)};
  std::map<int, int> counts;
  const int draws = 100000;
  // The result can be dereferenced because some weights are positive; it is null for an empty list
  // or when the weights are all zero.
  for (int i = 0; i < draws; ++i) counts[ListExtensions::RandomChooseRatio(rows, random)->id]++;
  EXPECT_EQ(counts[2], 0) << "weight 0 is never chosen";
  // Over 100000 draws a share strays by about 0.0015 (one standard deviation), so 0.01 leaves a
  // wide margin.
  EXPECT_NEAR(counts[1] / double(draws), 0.1, 0.01);
  EXPECT_NEAR(counts[3] / double(draws), 0.3, 0.01);
  EXPECT_NEAR(counts[4] / double(draws), 0.6, 0.01);
}

TEST(ChoiceTest, EdgeCasesOfChoiceAndShuffle) {
  Random random(7);
  const std::vector<Row> none;
  EXPECT_EQ(ListExtensions::RandomChooseRatio(none, random), nullptr);
  const std::vector<Row> two = {MakeRow(1, 1), MakeRow(2, 1)};
  EXPECT_EQ(ListExtensions::RandomChooseRatio(two, 5, random).size(), 2u) << "fewer than count: the list itself";
  const std::vector<Row> five = {MakeRow(1, 1), MakeRow(2, 1), MakeRow(3, 1), MakeRow(4, 1), MakeRow(5, 1)};
  // Several rows are drawn without repeats, hence the pairwise comparison of ids.
  auto three = ListExtensions::RandomChooseRatio(five, 3, random);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_NE(three[0].id, three[1].id);
  EXPECT_NE(three[1].id, three[2].id);
  EXPECT_NE(three[0].id, three[2].id);
  const std::vector<Row> zeros = {MakeRow(1, 0), MakeRow(2, 0)};
  EXPECT_EQ(ListExtensions::RandomChooseRatio(zeros, random), nullptr);

  std::vector<int> items = {1, 2, 3, 4, 5, 6};
  ListExtensions::Shuffle(items, random);
  // Sorting a copy shows that nothing was lost or doubled; items keeps its shuffled order for the
  // Front and Back checks.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  Random a(9), b(9);
  std::vector<int> x = {1, 2, 3, 4, 5, 6}, y = x;
  ListExtensions::Shuffle(x, a);
  ListExtensions::Shuffle(y, b);
  EXPECT_EQ(x, y) << "a seed replays the same order";
  EXPECT_EQ(ListExtensions::Front(items), items[0]);
  EXPECT_EQ(ListExtensions::Back(items), items[5]);
  // An empty list throws here, where RandomChooseRatio returns null.
  EXPECT_THROW(ListExtensions::RandomChoose(std::vector<int>{}, random), std::out_of_range);
}

}  // namespace
}  // namespace wobu

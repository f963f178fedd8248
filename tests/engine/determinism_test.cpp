/*
 * Plays a small world of randomly moving, spawning and self-destroying objects through the harness
 * and folds its transforms into one 64-bit number. RunScenario builds the harness, runs 600 frames
 * and hashes what is left; the test compares the numbers of equal and of different seeds.
 * Movement, spawning and pulse times draw from the one shared Random, so a change in the order of
 * updates shows up as a different hash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/base/Random.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/Time.h"

namespace wobu {
namespace {

// Wanders by random steps, and now and then spawns or destroys a sibling.
class Wanderer : public Behaviour {
 public:
  void Update() override {
    Random& r = Random::Shared();
    transform()->SetLocalPosition(transform()->localPosition() + Vector3{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), 0});
    transform()->Rotate({0, 0, r.Range(0.0f, 10.0f)});
    if (r.NextInt(50) == 0) GameObject::Create("spawned")->AddComponent<Wanderer>();
    if (r.NextInt(80) == 0) Destroy(gameObject());
  }
  void Start() override { StartSequence(Pulse(transform())); }
  // The object may be destroyed during a wait, so the sequence holds a Ref and tests it after each
  // wait before touching the transform.
  static Sequence Pulse(Ref<Transform> t) {
    for (;;) {
      co_await WaitSeconds(Random::Shared().Range(0.05f, 0.3f));
      if (t) t->SetLocalScale(t->localScale() * 1.01f);
    }
  }
};

uint64_t HashAllTransforms() {
  uint64_t h = 1469598103934665603ULL;
  // Hashes the bits, not rounded values, so a difference in the last place of one float is enough
  // to change the result.
  auto mix = [&](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 1099511628211ULL;
  };
  // A std::function because the lambda has to call itself for the children.
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    const Vector3 p = go->transform()->position();
    const Quaternion q = go->transform()->rotation();
    const Vector3 s = go->transform()->localScale();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) mix(f);
    for (const auto& child : go->children()) walk(child.get());
  };
  for (Scene* scene : SceneManager::Instance().LoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) walk(root);
  return h;
}

uint64_t RunScenario(uint64_t seed) {
  HarnessOptions o;
  o.seed = seed;
  o.delta = 1.0 / 60.0;
  Harness h(o);
  for (int i = 0; i < 20; ++i) GameObject::Create("w")->AddComponent<Wanderer>();
  for (int frame = 0; frame < 600; ++frame) {
    if (frame == 200) Time::SetTimeScale(1.7f);
    h.Frame();
  }
  // The hash is worked out before h goes out of scope, while the world still exists.
  return HashAllTransforms();
}

TEST(DeterminismTest, SameSeedAndDeltasGiveTheSameWorld) {
  const uint64_t first = RunScenario(1234);
  const uint64_t second = RunScenario(1234);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, RunScenario(99)) << "a different seed gives a different world";
}

}  // namespace
}  // namespace wobu

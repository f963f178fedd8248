// Frame costs of the engine core: live sequences, per-object updates, object churn.
#include <benchmark/benchmark.h>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Sequence.h"

namespace wobu {
namespace {

class Waiter : public Behaviour {};

Sequence WaitForever(float period) {
  for (;;) co_await WaitSeconds(period);
}

Sequence EveryFrame() {
  for (;;) co_await NextFrame();
}

// One frame with 10,000 sequences alive: half resume every frame, half sit in a timed wait.
void BM_FrameWith10000LiveSequences(benchmark::State& state) {
  Harness h;
  GameObject* go = GameObject::Create("owner");
  auto* owner = go->AddComponent<Waiter>();
  for (int i = 0; i < 5000; ++i) owner->StartSequence(EveryFrame());
  for (int i = 0; i < 5000; ++i) owner->StartSequence(WaitForever(0.5f + static_cast<float>(i % 7)));
  h.Frame();
  for (auto _ : state) h.Frame();
  state.counters["sequences"] = static_cast<double>(h.engine().scheduler().LiveCount());
}
BENCHMARK(BM_FrameWith10000LiveSequences)->Unit(benchmark::kMicrosecond);

class Spinner : public Behaviour {
 public:
  void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3{0.001f, 0, 0}); }
};

// One frame with 1,000 objects that each move themselves in Update.
void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
  Harness h;
  for (int i = 0; i < 1000; ++i) GameObject::Create("obj")->AddComponent<Spinner>();
  h.Frame();
  for (auto _ : state) h.Frame();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// Creating an object with a component and destroying it again, end of frame included.
void BM_ObjectCreateAndDestroy(benchmark::State& state) {
  Harness h;
  const int perFrame = 1000;
  for (auto _ : state) {
    for (int i = 0; i < perFrame; ++i) {
      GameObject* go = GameObject::Create("temp");
      go->AddComponent<Spinner>();
      Destroy(go);
    }
    h.Frame();
  }
  state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_ObjectCreateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobu

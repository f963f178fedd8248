// Cost of one physics step with 200 blocks, as the gravity mode's tower grows.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace wobu {
namespace {

constexpr float kBlockWidth = 2.6f;
constexpr float kBlockHeight = 2.0f;
constexpr float kStep = 0.02f;

struct PileOptions {
  int count = 200;
  int columns = 10;
  float gravityScale = 1.0f;
  int settleSteps = 100;
  // The pile is built afresh (untimed) after this many measured steps, so every run measures
  // the same stretch of its life.
  int stepsPerPile = 500;
};

// Blocks as the game builds them (body on the root, shape on a child) in columns on a table,
// all kept awake: a resting pile would fall asleep and its steps would cost nothing.
class Pile {
 public:
  explicit Pile(const PileOptions& o) {
    HarnessOptions ho;
    ho.delta = static_cast<double>(kStep);
    harness_ = std::make_unique<Harness>(ho);
    GameObject* table = GameObject::Create("Ground");
    table->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    table->AddComponent<BoxCollider2D>()->SetSize({400.0f, 1.0f});
    const int perColumn = (o.count + o.columns - 1) / o.columns;
    for (int i = 0; i < o.count; ++i) {
      const float column = static_cast<float>(i / perColumn) - static_cast<float>(o.columns - 1) * 0.5f;
      const float level = static_cast<float>(i % perColumn);
      GameObject* block = GameObject::Create("Wobu");
      block->transform()->SetPosition(
          {column * (kBlockWidth + 0.5f), kBlockHeight * 0.5f + level * (kBlockHeight + 0.01f), 0.0f});
      auto* body = block->AddComponent<Rigidbody2D>();
      body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
      body->SetGravityScale(o.gravityScale);
      GameObject* shape = GameObject::Create("Collider", block->transform());
      shape->AddComponent<BoxCollider2D>()->SetSize({kBlockWidth, kBlockHeight});
    }
    harness_->Frames(o.settleSteps);
  }
  PhysicsModule& physics() { return PhysicsModule::Instance(); }

 private:
  std::unique_ptr<Harness> harness_;
};

void RunSteps(benchmark::State& state, const PileOptions& o) {
  auto pile = std::make_unique<Pile>(o);
  int steps = 0;
  double contacts = 0.0;
  for (auto _ : state) {
    if (steps == o.stepsPerPile) {
      state.PauseTiming();
      pile.reset();
      pile = std::make_unique<Pile>(o);
      steps = 0;
      state.ResumeTiming();
    }
    PhysicsModule& physics = pile->physics();
    physics.PhysicsStep(kStep);
    contacts += physics.world().GetContactCount();
    ++steps;
  }
  state.counters["bodies"] = static_cast<double>(pile->physics().bodyCount());
  state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

// One step with 200 blocks standing in ten stacks of twenty, every contact resting and awake.
void BM_PhysicsStep200StackedBoxes(benchmark::State& state) { RunSteps(state, PileOptions{}); }
BENCHMARK(BM_PhysicsStep200StackedBoxes)->Unit(benchmark::kMicrosecond);

// One step while a single tower of 200 blocks, falling at the gravity mode's scale of 5,
// topples and scatters: new contacts every step.
void BM_PhysicsStepTowerOf200Toppling(benchmark::State& state) {
  PileOptions o;
  o.columns = 1;
  o.gravityScale = 5.0f;
  o.settleSteps = 1;
  o.stepsPerPile = 300;
  RunSteps(state, o);
}
BENCHMARK(BM_PhysicsStepTowerOf200Toppling)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu

// Cost per frame of many animated rigs (a tower of blocks, each with its own animator) and of
// busy particle effects.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace wobu {
namespace {

// A block-like rig: a looping idle that breathes on two children, a landing clip with an event,
// a trigger between them.
std::shared_ptr<AnimatorController> RigController() {
  auto idle = std::make_shared<AnimationClip>();
  idle->name = "Idle";
  idle->loop = true;
  idle->SetCurve("Body", AnimatedProperty::ScaleY, AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 1.05f), Keyframe(1, 1)}));
  idle->SetCurve("Body/Face", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 0.1f));
  auto land = std::make_shared<AnimationClip>();
  land->name = "Landing";
  land->SetCurve("Body", AnimatedProperty::ScaleY, AnimationCurve::EaseInOut(0, 0.8f, 0.2f, 1));
  land->SetCurve("Body", AnimatedProperty::ScaleX, AnimationCurve::EaseInOut(0, 1.2f, 0.2f, 1));
  AnimationEvent done;
  done.time = 0.2f;
  done.functionName = "OnLanded";
  land->AddEvent(done);
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Landing", AnimatorControllerParameterType::Trigger);
  auto& layer = c->AddLayer("Base Layer");
  auto& toLand = layer.AddState("Idle", idle).AddTransition("Landing");
  toLand.AddCondition(AnimatorConditionMode::If, 0, "Landing");
  toLand.duration = 0.05f;
  auto& back = layer.AddState("Landing", land).AddTransition("Idle");
  back.hasExitTime = true;
  back.duration = 0.1f;
  return c;
}

void BM_AnimatorsPerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Harness h;
  auto controller = RigController();
  std::vector<Animator*> rigs;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Wobu");
    GameObject* body = GameObject::Create("Body", go->transform());
    GameObject::Create("Face", body->transform());
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);
    a->AddEventHandler("OnLanded", [](const AnimationEvent&) {});
    rigs.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // A landing somewhere in the tower every few frames keeps fades and events in the mix.
    if (++frame % 4 == 0) rigs[static_cast<size_t>(frame / 4) % rigs.size()]->SetTrigger("Landing");
    h.Frame();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorsPerFrame)->Arg(50)->Arg(200);

void BM_ParticlesPerFrame(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  Harness h;
  ParticleSystem* ps = nullptr;
  {
    BuildScope scope;
    ps = GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
    ps->main.startLifetime = MinMaxCurve(0.5f, 1.5f);
    ps->main.startSpeed = MinMaxCurve(1.0f, 4.0f);
    ps->main.gravityModifier = 0.3f;
    ps->main.maxParticles = 100000;
    ps->emission.rateOverTime = static_cast<float>(rate);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::Between(Color::white(), Color(1, 1, 1, 0));
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
  }
  h.Frames(120);  // into the steady state: as many dying as being born
  std::vector<ParticleQuad> quads;
  for (auto _ : state) {
    h.Frame();
    quads.clear();
    ps->CollectQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  state.counters["particles"] = static_cast<double>(ps->particleCount());
}
BENCHMARK(BM_ParticlesPerFrame)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace wobu

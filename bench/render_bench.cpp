// Drawing costs: sprites on the offscreen software target, and the demo's start-up.
#include <benchmark/benchmark.h>

#include "app/EngineDemoScene.h"
#include "engine/base/Random.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

RenderModule* AddOffscreen(Harness& h, int w, int hgt) {
  RenderOptions o;
  o.mode = RenderMode::Offscreen;
  o.width = w;
  o.height = hgt;
  return h.engine().AddModule(std::make_unique<RenderModule>(o));
}

class Turn : public Behaviour {
 public:
  float speed = 60;
  void Update() override { transform()->Rotate({0, 0, speed * 0.016f}); }
};

// 500 vector sprites per frame at 750 x 1334 (the reference size): coin-to-pet sized art
// (0.4 to 1 unit, 40 to 100 px), tinted, every fourth one turning, spread over the view.
void BM_Draw500SpritesOffscreen(benchmark::State& state) {
  Harness h;
  RenderModule* module = AddOffscreen(h, 750, 1334);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetOrthographicSize(6.67f);
  const char* art[] = {"Demo/Star", "Demo/Pet", "Demo/Block", "Demo/Cloud"};
  const float scale[] = {1.0f, 1.2f, 0.3f, 0.35f};
  Random random(7);
  for (int i = 0; i < 500; ++i) {
    GameObject* go = GameObject::Create("sprite");
    go->transform()->SetPosition({random.Range(-3.5f, 3.5f), random.Range(-6.4f, 6.4f), 0});
    const int k = i % 4;
    go->transform()->SetLocalScale({scale[k], scale[k], 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Resources::LoadSprite(art[k]));
    r->SetColor({1, random.Range(0.7f, 1.0f), 1, random.Range(0.6f, 1.0f)});
    r->SetSortingOrder(i % 7);
    if (i % 4 == 3) go->AddComponent<Turn>()->speed = random.Range(-90.0f, 90.0f);
  }
  h.Frame();
  for (auto _ : state) h.Frame();
  state.counters["drawn"] = module->drawnCount();
}
BENCHMARK(BM_Draw500SpritesOffscreen)->Unit(benchmark::kMillisecond);

// From nothing to the demo's first drawn frame: engine, offscreen target at the default
// 375 x 667, scene build with its assets read and parsed (the cache is emptied each time),
// and the first frame with every vector raster made.
void BM_EngineDemoStartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Resources::Clear();
    Harness h;
    AddOffscreen(h, 375, 667);
    RegisterEngineDemoScene(h.engine().scenes());
    h.engine().scenes().LoadScene(kEngineDemoScene);
    h.Frame();
    benchmark::DoNotOptimize(h.engine().GetModule<RenderModule>()->framesDrawn());
  }
}
BENCHMARK(BM_EngineDemoStartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobu

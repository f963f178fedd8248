// Costs of the UI: a ray cast over a screen of elements, a frame that lays out and draws them,
// and a text raster.
#include <benchmark/benchmark.h>

#include "BenchUi.h"

#include <memory>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wobu {
namespace {

using bench::Rect;

// 200 images: 20 pages of a 10-cell grid, each cell an image with an icon child (half of them
// targets), as a collection screen has.
Canvas* BuildScreen() {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  Canvas* canvas = go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  for (int page = 0; page < 10; ++page) {
    RectTransform* grid = Rect("Page", go->transform(), {700, 1200});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->cellSize = {300, 200};
    g->spacing = {20, 20};
    for (int i = 0; i < 10; ++i) {
      RectTransform* cell = Rect("Cell", grid, {300, 200});
      cell->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.1f});
      RectTransform* icon = Rect("Icon", cell, {120, 120});
      icon->gameObject()->AddComponent<Image>()->raycastTarget = false;
    }
  }
  return canvas;
}

void BM_UiRaycast200Elements(benchmark::State& state) {
  Harness h;
  BuildScreen();
  h.Frame();
  EventSystem* es = EventSystem::current();
  std::vector<RaycastResult> hits;
  PointerEventData data;
  data.position = {215, 1000};
  for (auto _ : state) {
    es->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_UiRaycast200Elements)->Unit(benchmark::kMicrosecond);

// A whole frame of that screen drawn offscreen at the reference size (layout, ray cast for the
// pointer, drawing).
void BM_UiFrame200ElementsOffscreen(benchmark::State& state) {
  Harness h;
  RenderOptions o;
  o.width = 750;
  o.height = 1334;
  h.engine().AddModule(std::make_unique<RenderModule>(o));
  BuildScreen();
  h.Frame();
  for (auto _ : state) h.Frame();
}
BENCHMARK(BM_UiFrame200ElementsOffscreen)->Unit(benchmark::kMillisecond);

// Laying out and rasterising a two-line CJK caption after its text changed.
void BM_UiTextRebuildCjkCaption(benchmark::State& state) {
  Harness h;
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  go->AddComponent<Canvas>();
  RectTransform* rt = Rect("Caption", go->transform(), {600, 200});
  Text* text = rt->gameObject()->AddComponent<Text>();
  text->fontSize = 36;
  int n = 0;
  for (auto _ : state) {
    text->SetText("ブロックに乗って高く積み上げよう！沃布塔欢迎你 " + std::to_string(n++));
    text->Rebuild(1.0f);
  }
}
BENCHMARK(BM_UiTextRebuildCjkCaption)->Unit(benchmark::kMicrosecond);

// Two captions of different sizes changing in turn, one of them fitted to its box: every size of
// the face is the one shared face, set to each size as it is used.
void BM_UiTextRebuildTwoSizesInTurn(benchmark::State& state) {
  Harness h;
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  go->AddComponent<Canvas>();
  Text* big = Rect("Big", go->transform(), {600, 120})->gameObject()->AddComponent<Text>();
  big->fontSize = 60;
  Text* fitted = Rect("Fitted", go->transform(), {400, 90})->gameObject()->AddComponent<Text>();
  fitted->fontSize = 40;
  fitted->resizeTextForBestFit = true;
  fitted->resizeTextMinSize = 20;
  fitted->resizeTextMaxSize = 40;
  int n = 0;
  for (auto _ : state) {
    big->SetText(std::to_string(n * 7));
    big->Rebuild(1.0f);
    fitted->SetText("ブロックに乗って高く " + std::to_string(n++));
    fitted->Rebuild(1.0f);
  }
}
BENCHMARK(BM_UiTextRebuildTwoSizesInTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu

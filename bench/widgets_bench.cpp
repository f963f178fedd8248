// A frame of a screen built from the shared widgets: counting texts running, a page view and two
// animated gauges among 200 UI elements, updated, laid out and drawn offscreen.
#include <benchmark/benchmark.h>

#include "BenchUi.h"

#include <memory>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/scroll/PageScrollRect.h"
#include "framework/widgets/text/TextWithCountUpInt.h"
#include "run/widgets/GaugeX.h"
#include "run/widgets/GaugeY.h"

namespace wobu {
namespace {

using bench::Rect;

// Times one frame of a busy widget screen whose animations are kept running. Build creates the
// object tree and returns borrowed pointers to the parts that have to be driven, good only while
// the harness and its objects live. The benchmark adds the renderer, builds the screen and runs
// one frame before timing starts; the timed loop restarts finished animations, then steps a frame.
struct WidgetScreen {
  std::vector<TextWithCountUpInt*> counters;
  GaugeX* wide = nullptr;
  GaugeY* tall = nullptr;
  PageScrollRect* pages = nullptr;
  int elements = 0;
};

// A page view of 4 pages, each a grid of 24 cells (an image with a counting text), and two
// gauges: 200 UI elements in all, 40 of the texts counting at any time.
WidgetScreen Build() {
  WidgetScreen s;
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), "Canvas", nullptr);
  go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  RectTransform* view = Rect("View", go->transform(), {700, 900});
  view->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.2f});
  RectTransform* content = Rect("Content", view, {2800, 0});
  // The anchors span the view's full height, so the strip is given a height of 0; its width of
  // 2800 is four pages of 700.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  auto* strip = content->gameObject()->AddComponent<GridLayoutGroup>();
  strip->cellSize = {700, 900};
  strip->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  strip->constraintCount = 1;
  // The canvas, the view and the content; with 4 pages, 96 cells of two elements each and 4 gauge
  // parts the tally ends at 203.
  s.elements = 3;
  for (int p = 0; p < 4; ++p) {
    RectTransform* page = Rect("Page", content, {700, 900});
    auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns take 4 * 160 + 3 * 12 = 676 of the page's 700, and the six rows of 24 cells
    // take 6 * 130 + 5 * 12 = 840 of its 900.
    grid->constraintCount = 4;
    grid->cellSize = {160, 130};
    grid->spacing = {12, 12};
    ++s.elements;
    for (int i = 0; i < 24; ++i) {
      RectTransform* cell = Rect("Cell", page, {160, 130});
      cell->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.3f});
      auto* count = Rect("Count", cell, {150, 60})->gameObject()->AddComponent<TextWithCountUpInt>();
      count->fontSize = 34;
      count->ChangeValue("{0:#,0}", 100 * i);
      s.counters.push_back(count);
      s.elements += 2;
    }
  }
  s.pages = view->gameObject()->AddComponent<PageScrollRect>();
  s.pages->content = content;
  for (int k = 0; k < 2; ++k) {
    RectTransform* track = Rect("Track", go->transform(), k == 0 ? Vector2{600, 40} : Vector2{40, 300});
    track->SetAnchoredPosition(k == 0 ? Vector2{0, -550} : Vector2{330, 0});
    track->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.2f});
    RectTransform* fill = Rect("Fill", track, k == 0 ? Vector2{600, 40} : Vector2{40, 300});
    // The pivot sits on the left edge of the wide fill and the bottom edge of the tall one, so
    // resizing or scaling leaves that edge in place.
    fill->SetPivot(k == 0 ? Vector2{0, 0.5f} : Vector2{0.5f, 0});
    fill->gameObject()->AddComponent<Image>();
    s.elements += 2;
    if (k == 0) {
      s.wide = fill->gameObject()->AddComponent<GaugeX>();
      s.wide->gauge = fill;
    } else {
      s.tall = fill->gameObject()->AddComponent<GaugeY>();
      s.tall->gauge = fill;
    }
  }
  return s;
}

void BM_WidgetFrame200ElementsOffscreen(benchmark::State& state) {
  Harness h;
  RenderOptions o;
  o.width = 750;
  o.height = 1334;
  h.engine().AddModule(std::make_unique<RenderModule>(o));
  WidgetScreen s = Build();
  h.Frame();
  s.pages->ImmediateChangePage(1);
  int frame = 0;
  for (auto _ : state) {
    // Keep 40 counts running (the page shown, and some beyond), the gauges always moving.
    for (int i = 0; i < 40; ++i) {
      // With 96 counters this picks indices 24 to 63: all of the second page and the first 16
      // cells of the third.
      TextWithCountUpInt* c = s.counters[static_cast<size_t>((24 + i) % s.counters.size())];
      if (!c->IsCounting()) c->CountUpAnimation("{0:#,0}", c->value + 1234, 0.5f);
    }
    // The target follows the parity of the frame on which a gauge is found idle: frame 0 sends the
    // wide one to 0.9 and the tall one to 0.1.
    if (!s.wide->IsAnimating()) s.wide->GaugeAnimation(frame % 2 ? 0.2f : 0.9f, 0.4f);
    if (!s.tall->IsAnimating()) s.tall->GaugeAnimation(frame % 2 ? 0.9f : 0.1f, 0.4f);
    ++frame;
    h.Frame();
  }
  state.counters["elements"] = static_cast<double>(s.elements);
}
BENCHMARK(BM_WidgetFrame200ElementsOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobu

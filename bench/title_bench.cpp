// Costs of the title screen: a frame once it has been left alone, and the game's start to its
// first drawn frame.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

// The title screen at the default window size, ten seconds after it opened with nobody
// touching it: one frame as a window draws it (unchanged frames are not drawn again).
void BM_TitleIdleFrame(benchmark::State& state) {
  bench::BenchDataDir dir("title");
  Harness h;
  RenderOptions o;
  o.width = 375;
  o.height = 667;
  o.skipUnchangedFrames = true;
  RenderModule* render = h.engine().AddModule(std::make_unique<RenderModule>(o));
  bench::StartGame(h);
  h.RunSeconds(10.0);
  const int64_t before = render->framesPresented();
  int64_t frames = 0;
  for (auto _ : state) {
    h.Frame();
    ++frames;
  }
  state.counters["presented"] = static_cast<double>(render->framesPresented() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_TitleIdleFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the title's first drawn frame offscreen at 375 x 667: the resource caches
// emptied, the engine made, the scenes registered, the start-up hook run and frames stepped
// until the first one is drawn.
void BM_GameStartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::BenchDataDir dir("startup");
      Resources::Clear();
      state.ResumeTiming();
      Harness h;
      RenderModule* render = bench::AddOffscreen(h, 375, 667);
      bench::StartGame(h);
      while (render->framesPresented() == 0) h.Frame();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameStartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobu

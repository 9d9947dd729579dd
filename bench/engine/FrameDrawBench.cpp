// A whole frame with 2,000 UI elements and 2,000 sprites: layout, events, animation and
// drawing, on the null back end and drawn offscreen at 1280x720 with the software renderer.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

void FullFrame(benchmark::State& state, PlatformMode mode) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Platform::Init(mode);
    int elements = bench::BuildScreen();
    bench::BuildScene(2000);
    Engine::Instance().RunFrames(3);
    int frame = 0;
    for (auto _ : state) {
        Vector2 p{static_cast<float>((frame * 37) % 1280), static_cast<float>((frame * 23) % 720)};
        ui::UISystem::Instance().InjectPointer({ui::PointerInput::Kind::Move, p, 0, 0, {}});
        Engine::Instance().Frame();
        ++frame;
    }
    state.counters["ui_elements"] = elements;
    Engine::Instance().Shutdown();
    Platform::Shutdown();
}

void BM_Frame2000Ui2000SpritesNull(benchmark::State& state) { FullFrame(state, PlatformMode::Null); }
BENCHMARK(BM_Frame2000Ui2000SpritesNull)->Unit(benchmark::kMillisecond);

void BM_Frame2000Ui2000SpritesOffscreen(benchmark::State& state) { FullFrame(state, PlatformMode::Offscreen); }
BENCHMARK(BM_Frame2000Ui2000SpritesOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

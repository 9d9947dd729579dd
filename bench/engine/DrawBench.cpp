// A frame of 2,000 sprites: collection on the null back end, and drawn offscreen at
// 1280x720 with the software renderer together with 2,000 UI-like quads.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Platform.h"

using namespace engine;
using namespace engine::draw;

#include "BenchScenes.h"

namespace {
using bench::BuildScene;

// Registers a callback that emits the quads and returns the layer id, which must go to Teardown.
// Count and alpha are captured by value because the callback runs after this function has
// returned.
int AddUiQuads(int count, float alpha) {
    return DrawSystem::Instance().AddScreenLayer([count, alpha](DrawList& l) {
        for (int i = 0; i < count; ++i) {
            // The moduli keep a 40 by 20 quad inside 1280x720: x is at most 1239 and y at most
            // 699. Quad 34 lands at (1258 % 1240, 1802 % 700) = (18, 402).
            float x = static_cast<float>((i * 37) % 1240), y = static_cast<float>((i * 53) % 700);
            // For 2,000 quads i / 500 yields four groups, 0 to 3.
            DrawList::Rect(l.Add(Space::Screen, i / 500, i), {x, y, 40, 20}, Color{0.2f, 0.6f, 0.9f, alpha});
        }
    });
}

void Setup(PlatformMode mode) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Platform::Init(mode);
}

// Undoes Setup in order: the layer goes while the engine is still up, then the engine, then the
// platform. Benchmarks that added no layer pass 0.
void Teardown(int layer) {
    DrawSystem::Instance().RemoveScreenLayer(layer);
    Engine::Instance().Shutdown();
    Platform::Shutdown();
}

void BM_Collect2000SpritesNull(benchmark::State& state) {
    Setup(PlatformMode::Null);
    BuildScene(2000);
    // Runs one full frame before the loop, so first-frame work stays out of the timing.
    Engine::Instance().Frame();
    for (auto _ : state) {
        DrawSystem::Instance().Collect();
        DrawSystem::Instance().Render();
        benchmark::DoNotOptimize(DrawSystem::Instance().world().size());
    }
    state.counters["commands"] = static_cast<double>(DrawSystem::Instance().world().size());
    Teardown(0);
}
BENCHMARK(BM_Collect2000SpritesNull)->Unit(benchmark::kMillisecond);

// state.range(0): UI quad alpha in percent (translucent quads blend every pixel).
void BM_Draw2000SpritesAnd2000QuadsOffscreen(benchmark::State& state) {
    Setup(PlatformMode::Offscreen);
    BuildScene(2000);
    // The percentage becomes a fraction: 80 gives an alpha of 0.8.
    int layer = AddUiQuads(2000, static_cast<float>(state.range(0)) / 100);
    Engine::Instance().Frame();
    for (auto _ : state) {
        DrawSystem::Instance().Collect();
        DrawSystem::Instance().Render();
    }
    state.counters["world"] = static_cast<double>(DrawSystem::Instance().world().size());
    state.counters["screen"] = static_cast<double>(DrawSystem::Instance().screen().size());
    Teardown(layer);
}
// The two runs differ in alpha alone, so comparing them shows the cost of blending.
BENCHMARK(BM_Draw2000SpritesAnd2000QuadsOffscreen)->Arg(100)->Arg(80)->Unit(benchmark::kMillisecond);

// The same sprites without the quad layer, a baseline for the benchmark above.
void BM_Draw2000SpritesOffscreen(benchmark::State& state) {
    Setup(PlatformMode::Offscreen);
    BuildScene(2000);
    Engine::Instance().Frame();
    for (auto _ : state) {
        DrawSystem::Instance().Collect();
        DrawSystem::Instance().Render();
    }
    Teardown(0);
}
BENCHMARK(BM_Draw2000SpritesOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

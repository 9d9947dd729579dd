// A frame of 2,000 UI elements: 50 panels in a grid, each a vertical layout of 13 rows; a
// row is a button (image) with a label and an icon. Panels and one icon per panel
// animate; the pointer moves every frame and clicks every tenth. Null back end.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

#include "BenchScenes.h"

namespace {
using bench::BuildScreen;
using bench::g_clicks;

// Times whole frames with pointer input. Events are injected before Frame is called, so each frame
// has a new pointer position to work on.
void BM_UiFrame2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    // This benchmark does not call Platform::Init, so the screen size is set by hand; it matches
    // the ranges of the pointer positions below.
    Canvas::SetScreenSize({1280, 720});
    int elements = BuildScreen();
    // Runs a few frames first, so the start-up work of a newly built screen is not timed.
    Engine::Instance().RunFrames(3);
    int frame = 0;
    for (auto _ : state) {
        // The steps share no factor with the screen size, so the pointer hops widely and the
        // sequence repeats after 11,520 frames. Frame 40 gives (1480 % 1280, 920 % 720) = (200,
        // 200).
        Vector2 p{static_cast<float>((frame * 37) % 1280), static_cast<float>((frame * 23) % 720)};
        UISystem::Instance().InjectPointer({PointerInput::Kind::Move, p, 0, 0, {}});
        // Press and release follow the move at the same point, in that order, so they can form a
        // click. Frame 0 clicks too.
        if (frame % 10 == 0) {
            UISystem::Instance().InjectPointer({PointerInput::Kind::Down, p, 0, 0, {}});
            UISystem::Instance().InjectPointer({PointerInput::Kind::Up, p, 0, 0, {}});
        }
        Engine::Instance().Frame();
        ++frame;
    }
    state.counters["elements"] = elements;
    // The size of the last frame's draw list, not a sum over frames.
    state.counters["commands"] = static_cast<double>(UISystem::Instance().frameDrawList().size());
    state.counters["clicks"] = g_clicks;
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiFrame2000)->Unit(benchmark::kMicrosecond);

// The parts: layout and draw list only, and a raycast.
void BM_UiBuildDrawList2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    draw::DrawList list;
    for (auto _ : state) {
        // Without clearing, the list would grow by a full screen of commands in each iteration.
        list.Clear();
        UISystem::Instance().BuildDrawList(list);
        benchmark::DoNotOptimize(list.size());
    }
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiBuildDrawList2000)->Unit(benchmark::kMicrosecond);

// Nothing changes the screen between iterations, since no frame runs in the loop, so this is the
// cost of a layout pass over an unchanged tree.
void BM_UiLayoutOnly2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    for (auto _ : state) UISystem::Instance().UpdateLayout();
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiLayoutOnly2000)->Unit(benchmark::kMicrosecond);

// Asks for the hit directly, with the same point sequence as the full-frame benchmark but without
// injecting events, so no buttons are clicked.
void BM_UiRaycast2000(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Canvas::SetScreenSize({1280, 720});
    BuildScreen();
    Engine::Instance().RunFrames(2);
    int i = 0;
    for (auto _ : state) {
        Vector2 p{static_cast<float>((i * 37) % 1280), static_cast<float>((i * 23) % 720)};
        benchmark::DoNotOptimize(UISystem::Instance().Raycast(p));
        ++i;
    }
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_UiRaycast2000)->Unit(benchmark::kMicrosecond);

}  // namespace

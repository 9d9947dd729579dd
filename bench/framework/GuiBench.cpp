// The screen system's own cost: opening and closing screens by id, the popup queue, and
// the back-key test over the full list of controllers.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"

namespace {
// A fresh engine, null platform and screen manager for one benchmark run. Old registrations are
// cleared before Build because several runs share one process. On the way out the event handlers
// go first, then the engine, then the platform.
struct GuiWorld {
    GuiWorld() {
        engine::EngineConfig c;
        c.virtualClock = true;
        engine::Engine::Instance().Init(c);
        engine::Platform::Init(engine::PlatformMode::Null);
        GUIScreens::ClearRegistrations();
        mgr = GUIScreens::Build();
    }
    ~GuiWorld() {
        QmEventMgr::ClearAll();
        engine::Engine::Instance().Shutdown();
        engine::Platform::Shutdown();
    }
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

static void BM_ShowHideKeptScreen(benchmark::State& state) {
    GuiWorld w;
    w.mgr->ShowGUI(GUIName::GUI_ShopHandler);
    // Showing the screen once and letting 20 frames pass keeps its first opening out of the loop,
    // which then times repeated show and hide.
    engine::Engine::Instance().RunFrames(20);
    w.mgr->HideGUI(GUIName::GUI_ShopHandler);
    for (auto _ : state) {
        w.mgr->ShowGUI(GUIName::GUI_ShopHandler);
        w.mgr->HideGUI(GUIName::GUI_ShopHandler);
    }
}
BENCHMARK(BM_ShowHideKeptScreen);

static void BM_QueueOfTenPopups(benchmark::State& state) {
    GuiWorld w;
    const int ids[] = {13, 15, 17, 20, 24, 31, 32, 38, 44, 45};
    // Opens each popup once before timing, then closes all, so the queue starts with none shown.
    for (int id : ids) w.mgr->ShowGUI(id);
    w.mgr->CloseAll();
    for (auto _ : state) {
        for (int id : ids) w.mgr->ShowGUIQueue(id);
        // Takes out every id queued just above, so each iteration begins from the same state.
        for (int id : ids) w.mgr->HideGUIQueue(id);
    }
}
BENCHMARK(BM_QueueOfTenPopups);

static void BM_BackKeyTopTest(benchmark::State& state) {
    GuiWorld w;
    // Ids 11 to 30, twenty screens.
    for (int id = 11; id < 31; ++id) w.mgr->ShowGUI(id);
    engine::Engine::Instance().RunFrames(20);
    // A screen below the top: the answer is false and nothing is logged.
    for (auto _ : state) benchmark::DoNotOptimize(w.mgr->IsGUIOnTop("Loading"));
}
BENCHMARK(BM_BackKeyTopTest);

// With the same twenty screens up, times complete engine frames, with no input injected.
static void BM_FrameWithTwentyScreensUp(benchmark::State& state) {
    GuiWorld w;
    for (int id = 11; id < 31; ++id) w.mgr->ShowGUI(id);
    for (auto _ : state) engine::Engine::Instance().Frame();
}
BENCHMARK(BM_FrameWithTwentyScreensUp);

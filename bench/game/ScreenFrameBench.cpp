// Whole frames of the booted game drawn offscreen at 1280x720 with SDL's software renderer:
// the home screen, the shop over it, and mini-game 4 level 1 in play. Wall time of one frame
// (a 60 fps frame is 16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/draw/DrawSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "sdk/SdkBoot.h"
#include "BenchFrames.h"

using namespace engine;

namespace {

using bench::FramesUntil;

// One booted game for one benchmark. The destructor also runs when Boot answered false halfway, so
// a benchmark may return early without cleaning up itself.
struct BootedOffscreen {
    std::filesystem::path dir;
    // Not owned; null until Boot has brought the start-up to its end.
    GUIManagerBase* gui = nullptr;

    bool Boot() {
        log::SetLevel(spdlog::level::off);
        dir = std::filesystem::temp_directory_path() / ("skewersea_screen_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        EngineConfig c;
        c.virtualClock = true;
        Engine::Instance().Init(c);
        PlatformConfig pc;
        pc.mode = PlatformMode::Offscreen;
        if (!Platform::Init(pc)) return false;
        draw::DrawSystem::Instance().drawEnabled = true;  // a headless benchmark before may have turned it off
        Device::SetDataFolder(dir);
        // The settings store is a singleton that an earlier benchmark may have left open. It is
        // emptied before the values below are written, or they would be wiped too, and they are in
        // place before the game boots and reads its state.
        auto& s = Settings::Instance();
        if (s.IsOpen()) s.Close();
        s.DeleteAll();
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("IsFinishMinigame04Tutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Random::Global().Seed(7);
        ::Boot(BootOptions{true});
        // The service may not exist in the first frames, hence the null test. The limit of 5000
        // frames turns a stuck start-up into a failed boot instead of an endless loop.
        if (!FramesUntil(
                [] {
                    auto* gs = GameObject::FindObjectOfType<GameService>();
                    return gs && gs->startupFinished;
                },
                5000))
            return false;
        gui = GUIManagerBase::instance();
        return gui != nullptr;
    }
    // The engine goes down before the platform it was drawing through, and the data folder is
    // removed last.
    ~BootedOffscreen() {
        Engine::Instance().Shutdown();
        Unboot();
        SdkReset();
        Platform::Shutdown();
        std::filesystem::remove_all(dir);
    }
};

// One iteration is one frame. Google Benchmark's clock runs only around this loop, so boot,
// warm-up and teardown stay out of the figure.
void TimeFrames(benchmark::State& state) {
    for (auto _ : state) Engine::Instance().Frame();
}

void BM_OffscreenHomeFrame(benchmark::State& state) {
    BootedOffscreen game;
    if (!game.Boot()) return state.SkipWithError("the game did not boot");
    Engine::Instance().RunFrames(120);  // the home screen's entrance is over
    TimeFrames(state);
}
// With the count fixed at 30 the figure covers frames 121 to 150 after the boot, and the costly
// boot is not repeated to find a count.
BENCHMARK(BM_OffscreenHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OffscreenShopFrame(benchmark::State& state) {
    BootedOffscreen game;
    if (!game.Boot()) return state.SkipWithError("the game did not boot");
    game.gui->ShowGUI(GUIName::GUI_ShopHandler);
    Engine::Instance().RunFrames(120);
    // Without this test a shop that failed to open would be timed as if it were showing.
    if (!game.gui->IsShowed(GUIName::GUI_ShopHandler)) return state.SkipWithError("the shop did not open");
    TimeFrames(state);
}
BENCHMARK(BM_OffscreenShopFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OffscreenMiniGame4Frame(benchmark::State& state) {
    constexpr const char* kGame = "Minigame4_1";
    BootedOffscreen game;
    if (!game.Boot()) return state.SkipWithError("the game did not boot");
    auto* user = UserDataService::Instance();
    // The record and the offer below must name the same mini-game, so both take kGame.
    user->UserData()->CurMiniGame = kGame;
    user->UserData()->CurrMiniGameLevel = 1;
    user->PassProgressMinigame(kGame);
    OfferPlayMiniGameData offer;
    offer.ProgressionInfo.CurrentIDProgression = kGame;
    offer.ProgressionInfo.CurrentTypeProgression = "minigame";
    game.gui->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {offer});
    Engine::Instance().RunFrames(60);
    auto* view = game.gui->GetGUI<OfferPlayMiniGame>(GUIName::GUI_OfferPlayMiniGameHandler);
    // A missing view, btnPlay or Button component ends as a null button, so the one test below
    // covers all three.
    GameObject* play = view ? ui::TemplateRefs::FindByName(view->gameObject(), "btnPlay") : nullptr;
    auto* button = play ? play->GetComponent<ui::Button>() : nullptr;
    if (!button) return state.SkipWithError("no play button on the mini-game offer");
    // Runs the click handlers directly, with no pointer input to simulate.
    button->onClick.Invoke();
    // The scene may change some frames after the click, so it is polled by name for up to 600
    // frames.
    if (!FramesUntil([] { return SceneManager::GetActiveScene()->name() == "Minigame4"; }, 600))
        return state.SkipWithError("mini-game 4 did not start");
    Engine::Instance().RunFrames(120);
    TimeFrames(state);
}
BENCHMARK(BM_OffscreenMiniGame4Frame)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

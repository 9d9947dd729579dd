// A whole 120 s autoplay match, headless on the virtual clock: wall time per match (the
// start-up before it is not timed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Boot.h"
#include "arena/fish/FishBehavior.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/GameService.h"
#include "game/match/Collectable.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchRunOptions.h"
#include "engine/draw/DrawSystem.h"
#include "sdk/SdkBoot.h"
#include "BenchFrames.h"

using namespace engine;

namespace {

using bench::FramesUntil;

// Boots to the home screen with the tutorials done; answers the started match's
// controller once it plays.
struct MatchPick {
    const char* fish;
    const char* blade;
    const char* map;
};

GamePlayManager* BootAndLaunch(const std::filesystem::path& dir, const MatchPick& pick) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    Device::SetDataFolder(dir);
    auto& s = Settings::Instance();
    if (s.IsOpen()) s.Close();
    s.DeleteAll();
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
    Random::Global().Seed(7);
    // Headless: nothing is drawn.
    draw::DrawSystem::Instance().drawEnabled = false;
    Boot(BootOptions{true});
    if (!FramesUntil(
            [] {
                auto* gs = GameObject::FindObjectOfType<GameService>();
                return gs && gs->startupFinished;
            },
            5000))
        return nullptr;
    GameService::Instance()->PlayGame("me", pick.fish, pick.blade, pick.map);
    FramesUntil(
        [] {
            GamePlayManager* gm = GamePlayManager::Live();
            return gm && gm->CurState() == GameState::Playing;
        },
        2000);
    return GamePlayManager::Live();
}

void RunMatches(benchmark::State& state, const MatchPick& pick) {
    log::SetLevel(spdlog::level::off);
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_match_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    MatchRunOptions::Current().autoplay = true;
    MatchRunOptions::Current().autoplayMatches = 0;  // no retry after the result
    int frames = 0;
    double fish = 0, pickups = 0, bodies = 0, samples = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GamePlayManager* gm = BootAndLaunch(dir, pick);
        if (!gm) {
            state.SkipWithError("the match did not start");
            break;
        }
        Ref<GamePlayManager> ref(gm);
        // The player cannot be caught, so the match runs its whole clock: nobody answers the
        // revive popup here.
        if (auto* player = dynamic_cast<FishBehavior*>(gm->Player())) player->AddSkillEvent(SkillEnum::ImmortalForever, true);
        state.ResumeTiming();
        frames = 0;
        const double fixedStart = Time::fixedTime();
        while (ref && !ref->IsClearAll() && frames < 60 * 200) {
            Engine::Instance().Frame();
            ++frames;
            if (frames % 600 == 0) {  // the population the physics floor moves
                state.PauseTiming();
                fish += static_cast<double>(GameObject::FindObjectsOfType<FishBehavior>().size());
                pickups += static_cast<double>(GameObject::FindObjectsOfType<Collectable>().size());
                bodies += PhysicsWorld::Instance().bodyCount();
                ++samples;
                state.ResumeTiming();
            }
        }
        state.PauseTiming();
        steps = (Time::fixedTime() - fixedStart) / Time::fixedDeltaTime();
        Engine::Instance().Shutdown();
        Unboot();
        SdkReset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["steps"] = steps;
    if (samples > 0) {
        state.counters["fish"] = fish / samples;
        state.counters["pickups"] = pickups / samples;
        state.counters["bodies"] = bodies / samples;
    }
    std::filesystem::remove_all(dir);
    // Benchmarks after this one draw and play by hand.
    draw::DrawSystem::Instance().drawEnabled = true;
    MatchRunOptions::Current() = MatchRunOptions{};
}
void BM_AutoplayMatch120s(benchmark::State& state) { RunMatches(state, {"sharky", "woodsword", "atlantic"}); }
BENCHMARK(BM_AutoplayMatch120s)->Unit(benchmark::kMillisecond)->Iterations(3);

// The skill-event map with a rush-spawning player fish: darts, waves, trails and gift boxes
// fill the sea during the events.
void BM_AutoplaySkillEventMatch120s(benchmark::State& state) {
    RunMatches(state, {"snowqueen", "woodsword", "skillreef"});
}
BENCHMARK(BM_AutoplaySkillEventMatch120s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

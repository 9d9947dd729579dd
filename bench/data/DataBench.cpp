// Record load and save through the settings store (with its commit), catalogue lookups by id.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

// Sets up one engine, a throwaway settings store and a filled user record, shared by all the
// benchmarks here.
struct BenchWorld {
    std::filesystem::path dir;
    BenchWorld() {
        engine::EngineConfig c;
        c.virtualClock = true;
        engine::Engine::Instance().Init(c);
        // The process id keeps runs at the same time out of each other's folder, and anything left
        // under that name is removed first.
        dir = std::filesystem::temp_directory_path() / ("skewersea-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::log::SetLevel(engine::log::Level::off);
        engine::Device::SetDataFolder(dir);
        engine::Settings::Instance().Open(dir / "settings.db");
        // Instance() answers only live managers: create them as the start-up scene does.
        auto* services = engine::GameObject::Create("GameServices");
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        services->AddComponent<UserDataService>();
        auto* svc = UserDataService::Instance();
        // userData is dereferenced on the next line, so the record has to be loaded by now.
        svc->LoadNow();
        auto& u = *svc->userData;
        // A well-played record: every list filled.
        for (const auto& f : GameConfigManager::Instance()->FishDataConfig.FishDatas) {
            // Three copies of each fish id go in, which makes the record longer than one entry per
            // fish would.
            u.listFishUnlocked.insert(u.listFishUnlocked.end(), 3, f.Id);
            u.listFishPassProgression.push_back(f.Id);
        }
        for (const auto& b : GameConfigManager::Instance()->FishDataConfig.BladeDatas) u.listBladeUnlocked.push_back(b.Id);
        for (int i = 0; i < 31; ++i) u.xmas.listUnlockedItem.push_back("xmas_free_" + std::to_string(i));
        for (int i = 0; i < 20; ++i) u.listPopupShowed.push_back(i);
        GameConfigManager::Instance()->InitQmGameConfig();
        // Stores the filled record, so that BM_RecordLoad reads this one back and not an empty
        // one.
        svc->Save(true);
    }
    ~BenchWorld() {
        // The store's file lies in the folder deleted next, so it is closed first.
        engine::Settings::Instance().Close();
        std::filesystem::remove_all(dir);
    }
};

// Built on the first call and kept until the program ends. Each benchmark calls it before its
// loop, so the setup is not timed and any one of them can run alone.
BenchWorld& World() {
    static BenchWorld w;
    return w;
}

void BM_RecordSaveWithCommit(benchmark::State& state) {
    World();
    auto* svc = UserDataService::Instance();
    int n = 0;
    for (auto _ : state) {
        // A new balance on each pass makes every saved record differ from the last.
        svc->userData->CoinBalance = ++n;
        benchmark::DoNotOptimize(svc->Save(true));
    }
    // Worked out after the loop, so this extra conversion to text does not count in the timing.
    state.counters["bytes"] = static_cast<double>(svc->userData->ToJSonString().size());
}
BENCHMARK(BM_RecordSaveWithCommit)->Unit(benchmark::kMicrosecond);

void BM_RecordLoad(benchmark::State& state) {
    World();
    auto* svc = UserDataService::Instance();
    for (auto _ : state) {
        // Drops the old record so that each pass starts without one; freeing it is part of the
        // measured time.
        svc->userData.reset();
        svc->LoadNow();
        benchmark::DoNotOptimize(svc->userData.get());
    }
}
BENCHMARK(BM_RecordLoad)->Unit(benchmark::kMicrosecond);

void BM_CatalogueShopLookupById(benchmark::State& state) {
    World();
    auto& cat = GameConfigManager::Instance()->FishDataConfig;
    // The last id is the longest way for a search from the front. back() needs a catalogue that is
    // not empty.
    const std::string id = cat.FishDatas.back().Id;
    for (auto _ : state) benchmark::DoNotOptimize(cat.GetFishShopById(id));
}
BENCHMARK(BM_CatalogueShopLookupById);

void BM_CatalogueCloneById(benchmark::State& state) {
    World();
    auto& cat = GameConfigManager::Instance()->FishDataConfig;
    // Uses the same last fish as the shop lookup, so the two timings can be compared.
    const std::string id = cat.FishDatas.back().Id;
    for (auto _ : state) benchmark::DoNotOptimize(cat.GetFishById(id));
}
BENCHMARK(BM_CatalogueCloneById);

void BM_MapLookupById(benchmark::State& state) {
    World();
    auto& cat = GameConfigManager::Instance()->FishDataConfig;
    // Again the last entry, and again the list must hold at least one map.
    const std::string id = cat.MapDatas.back().Id;
    for (auto _ : state) benchmark::DoNotOptimize(cat.GetMapById(id));
}
BENCHMARK(BM_MapLookupById);

}  // namespace

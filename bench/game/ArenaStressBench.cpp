// A crowded arena frame: fish with their bodies and blades, pickups, the bot brain
// on a baked navigation mesh, physics contacts and pickup queries, null drawing. Wall time
// of one frame (the pickups eaten in a frame are put back outside the timing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "arena/bots/BotBrain.h"
#include "arena/bots/BotController.h"
#include "arena/bots/BotManager.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishSpawner.h"
#include "arena/visuals/FishArt.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/draw/DrawSystem.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaPools.h"
#include "game/match/EnvironmentManager.h"

using namespace engine;

namespace {
// Half extents of the sea, 180 x 120 in full. FloorPopulation::Stress repeats the 90 and 60 as
// literals, so a change here has to be made there too, or BenchMain.cpp compares seas of different
// size.
constexpr float kHalfWidth = 90, kHalfHeight = 60;

// Registers the pools for the body, head, blade and trail art the catalogues name. The factories
// capture their strings by value, so they stay usable after the loop's locals are gone.
void DeclareLooks(const FishAssetsConfig& art, const FishDataConfig& cat) {
    auto& pm = PoolManager::Instance();
    for (const FishData& f : cat.FishDatas) {
        const FishAsset* fa = art.FindFishAssetById(f.AssetId);
        // Fish that share an asset are declared once. The Body pool stands for the pair: Head is
        // declared right after it, so one test covers both.
        if (!fa || pm.HasPool(fa->Id + "Body")) continue;
        std::string body = fa->Body, head = fa->Head, id = fa->Id;
        pm.InitPool({id + "Body", [=] { return FishArt::BuildPart("Body", id + "Body", body, 0); }, 20, true, "single"});
        pm.InitPool({id + "Head", [=] { return FishArt::BuildPart("Head", id + "Head", head, 0); }, 20, true, "single"});
    }
    for (const BladeData& b : cat.BladeDatas) {
        const BladeAsset* ba = art.FindBladeAssetById(b.AssetId);
        // The level 1 pool answers for all three levels: an asset "x" gives x_1, x_2 and x_3.
        if (!ba || pm.HasPool(ba->Id + "_1")) continue;
        for (int lv = 1; lv <= 3; ++lv) {
            std::string a = *ba->GetSpriteByLevel(lv), name = ba->Id + "_" + std::to_string(lv);
            pm.InitPool({name, [=] { return FishArt::BuildPart("Blade", name, a, lv); }, 4, true, "single"});
        }
    }
    for (const TrailAsset& t : art.TrailAssets) {
        std::string a = t.Trail, name = t.Id + "Trail";
        if (!pm.HasPool(name)) pm.InitPool({name, [=] { return FishArt::BuildPart("Trail", name, a, 0); }, 4, true, "single"});
    }
}

// State behind one benchmark run. Build comes first, Refill between frames, TearDown last; the
// caller must call TearDown itself, since no destructor does it and the active navigation mesh
// points into this object.
struct Arena {
    NavMesh2D mesh;
    std::vector<AlgaeEnergy*> pickups;

    void Build(int fishCount, int pickupCount) {
        EngineConfig c;
        c.virtualClock = true;
        Engine::Instance().Init(c);
        log::SetLevel(log::Level::off);
        // As the headless game runs: nothing is drawn, so no sprites are collected and the
        // particle emitters make none.
        draw::DrawSystem::Instance().drawEnabled = false;
        Random::Global().Seed(11);
        auto* services = GameObject::Create("GameServices");
        DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        GameConfigManager* gcm = GameConfigManager::TryInstance();  // caches the live manager
        // The fish looks read the map through the saved record when no match controller lives.
        Device::SetDataFolder(std::filesystem::temp_directory_path() / ("arena-bench-" + std::to_string(::getpid())));
        services->AddComponent<UserDataService>();
        UserDataService::TryInstance();
        ArenaMatch::ResetStandIn();
        ArenaMatch::StandIn().config = gcm->GamePlayConfig;
        ArenaMatch::StandInState() = GameState::Playing;

        auto* map = GameObject::Create("Map");
        auto* env = map->AddComponent<EnvironmentManager>();
        auto anchor = [&](const char* n, float x, float y) {
            auto* a = GameObject::Create(n, &map->transform());
            a->transform().SetPosition({x, y, 0});
            return Ref<GameObject>(a);
        };
        env->Left = anchor("Left", -kHalfWidth, 0);
        env->Right = anchor("Right", kHalfWidth, 0);
        env->Bottom = anchor("Bottom", 0, -kHalfHeight);
        env->Top = anchor("Top", 0, kHalfHeight);
        env->Init();
        // Two square obstacles, 20 x 20 around the origin and 15 x 15 to the upper right, corners
        // listed counter-clockwise. They are passed only to the navigation mesh; no bodies are
        // made for them here.
        std::vector<std::vector<Vector2>> barriers = {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},
                                                      {{40, 20}, {55, 20}, {55, 35}, {40, 35}}};
        mesh.Bake(Rect(-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight), barriers);
        // Only the address is handed over, so this Arena must stay in place until TearDown clears
        // it.
        NavMesh2D::SetActive(&mesh);

        DeclareLooks(gcm->FishAssetsConfig, gcm->FishDataConfig);
        FishSpawner::DeclarePools(fishCount);
        ArenaPools::Declare(pickupCount, 4, 2);

        const auto& cat = gcm->FishDataConfig;
        const auto& levels = gcm->BotLevelConfig.BotLevels;
        auto* root = GameObject::Create("Bots");
        for (int i = 0; i < fishCount; ++i) {
            GameObject* go = PoolManager::Instance().Get(BotManager::BotPool, &root->transform());
            auto* bot = go->GetComponent<BotController>();
            FishBase data;
            data.Id = std::to_string(100 + i);
            data.Name = "bot " + data.Id;
            // The index wraps round the catalogue: with 10 fish, bot 12 takes entry 2. The fish,
            // blade and level lists must not be empty because their sizes are divisors; only the
            // trail may be absent.
            data.FishData = cat.FishDatas[static_cast<size_t>(i) % cat.FishDatas.size()].Clone();
            // The crowd stays the same size: blades touch, shields hold.
            data.FishData.Skills.push_back(SkillEnum::ImmortalForever);
            // Clone drops the shop part but keeps the pointer to the skill settings, so bots with
            // the same blade share one SkillBlade with the catalogue.
            data.BladeData = cat.BladeDatas[static_cast<size_t>(i) % cat.BladeDatas.size()].Clone();
            data.TrailData = cat.TrailDatas.empty() ? std::nullopt : std::optional<TrailData>(cat.TrailDatas[0].Clone());
            bot->InitBot(levels[static_cast<size_t>(i) % levels.size()], data, env->RandomPoint());
        }
        for (int i = 0; i < pickupCount; ++i) {
            auto* a = PoolManager::Instance().Get(ArenaPools::Energy)->GetComponent<AlgaeEnergy>();
            a->InitPos(env->RandomPoint());
            pickups.push_back(a);
        }
    }
    void Refill() {
        EnvironmentManager* env = EnvironmentManager::Instance();
        // A reference to the slot, so that the pickup taken from the pool replaces the old pointer
        // in the vector.
        for (auto*& a : pickups)
            if (!a->gameObject()->activeSelf() || !a->CanCatch()) {
                GameObject* go = PoolManager::Instance().Get(ArenaPools::Energy);
                a = go->GetComponent<AlgaeEnergy>();
                a->InitPos(env->RandomPoint());
            }
    }
    void TearDown() {
        draw::DrawSystem::Instance().drawEnabled = true;
        NavMesh2D::SetActive(nullptr);
        PoolManager::Instance().RemoveAll();
        ArenaMatch::ResetStandIn();
        Engine::Instance().Shutdown();
    }
};

// Arguments: fish, pickups. FloorBench.cpp runs bare Box2D with the same population.
void BM_ArenaStressFrame(benchmark::State& state) {
    Arena arena;
    arena.Build(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 120; ++i) Engine::Instance().Frame();  // settle: scans, paths, contacts
    int paths = 0;
    for (auto _ : state) {
        Engine::Instance().Frame();
        // Summed here and divided by the iteration count at the end: 600 over 300 frames is
        // reported as 2.
        paths += BotBrain::PathBudget::Used();
        state.PauseTiming();
        arena.Refill();
        state.ResumeTiming();
    }
    state.counters["bodies"] = PhysicsWorld::Instance().bodyCount();
    state.counters["pathsPerFrame"] = benchmark::Counter(paths, benchmark::Counter::kAvgIterations);
    arena.TearDown();
}
// Iteration count and argument pairs match BM_FloorStressFrame. BenchMain.cpp joins the two by the
// text after the name, so BM_ArenaStressFrame/15/150 looks for BM_FloorStressFrame/15/150, and a
// pair listed on one side only gets no ratio row.
BENCHMARK(BM_ArenaStressFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Args({15, 150})
    ->Args({40, 300})
    ->Args({100, 400})
    ->Args({200, 500})
    ->Args({400, 1000});

}  // namespace

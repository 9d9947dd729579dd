// The largest map of the catalogue, built as the game builds it (barrier colliders and the
// baked navigation mesh), with 60 moving agents and 500 pickup triggers: one physics step
// with trigger dispatch, a circle overlap and a path query.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/config/AssetReader.h"
#include "data/config/FishDataConfig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/MapDefinition.h"
#include "game/match/MapSceneBuilder.h"

using namespace engine;

namespace {
constexpr int kAgents = 60;
constexpr int kTriggers = 500;

// Sits on both pickups and agents and counts every trigger callback, so each dispatched event has
// a real receiver doing a tiny amount of work.
class Counter final : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D*) override { ++hits; }
    void OnTriggerStay2D(Collider2D*) override { ++hits; }
    void OnTriggerExit2D(Collider2D*) override { ++hits; }
    long hits = 0;
};

// The catalogue map with the widest playable area.
MapDefinition LargestMap() {
    FishDataConfig catalogue;
    AssetReader::Load("configs/FishDataConfig.json", catalogue);
    MapDefinition best;
    // Starts below any real area, so the first map is taken even if its area is 0. The strict
    // comparison below keeps the earlier map on a tie, and an empty catalogue yields a default
    // definition.
    float bestArea = -1;
    for (const MapData& m : catalogue.MapDatas) {
        MapDefinition def = MapDefinition::Load(m.AssetId);
        // Bounds of -60 to 60 by -40 to 40, for example, give 120 x 80 = 9600.
        float area = (def.Right - def.Left) * (def.Top - def.Bottom);
        if (area > bestArea) {
            bestArea = area;
            best = def;
        }
    }
    return best;
}

// The shared world of the three benchmarks. Its constructor starts the engine, builds the chosen
// map as a scene, then places pickups and agents at random points of it; its destructor shuts the
// engine down. Each benchmark makes its own, so all this falls outside the timed loops.
struct Arena {
    MapDefinition def;
    EnvironmentManager* env = nullptr;
    NavMesh2D* mesh = nullptr;
    std::vector<GameObject*> agents;

    Arena() {
        EngineConfig cfg;
        cfg.virtualClock = true;
        Engine::Instance().Init(cfg);
        def = LargestMap();
        // The callback reads def through this, so def must be filled before the load starts, and
        // the Arena must stay where it is while the scene can be built.
        SceneManager::Register("BenchMap", [this](Scene& scene) { MapSceneBuilder::Build(scene, def); });
        auto op = SceneManager::LoadSceneAsync("BenchMap", LoadSceneMode::Single);
        // The load moves forward as frames run. The loop stops as soon as it is done and gives it
        // 10 frames at most.
        for (int i = 0; i < 10 && !op->isDone(); ++i) Engine::Instance().Frame();
        env = EnvironmentManager::Instance();
        env->Init();
        mesh = NavMesh2D::Active();
        // A missing mesh is logged and leaves the pointer null; the path benchmark tests for that.
        if (!mesh) log::Error("PhysicsBench:: map \"{}\" has no navigation mesh", def.Id);
        for (int i = 0; i < kTriggers; ++i) {
            auto* go = GameObject::Create("pickup");
            go->transform().SetPosition(env->RandomPoint());
            go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.5f);
            c->SetIsTrigger(true);
            go->AddComponent<Counter>();
        }
        for (int i = 0; i < kAgents; ++i) {
            auto* go = GameObject::Create("fish");
            go->transform().SetPosition(env->RandomPoint());
            go->AddComponent<Rigidbody2D>();
            go->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
            go->AddComponent<Counter>();
            auto* agent = go->AddComponent<NavMeshAgent2D>();
            agent->speed = 8;
            agent->SetDestination(env->RandomPoint());
            agents.push_back(go);
        }
        // Takes the first step with the 560 newly made bodies here, before any timing.
        Physics2D::Simulate(0.02f);
    }
    ~Arena() { Engine::Instance().Shutdown(); }
    std::string Label() const {
        // The casts drop fractions, so a width of 120.7 is shown as 120.
        return def.Id + " " + std::to_string(int(def.Right - def.Left)) + "x" + std::to_string(int(def.Top - def.Bottom)) +
               ", " + std::to_string(env->ListBarrier.size()) + " barriers";
    }
    // Shifts each agent by 0.16, the distance covered at speed 8 in a 0.02 step. The heading is t
    // plus the agent's index in radians, so neighbours go different ways. With t growing by 0.02
    // per step, each traces a circle of radius 0.16 / 0.02 = 8.
    void MoveAgents(float t) {
        for (size_t i = 0; i < agents.size(); ++i) {
            float a = t + float(i);
            Vector3 p = agents[i]->transform().position();
            agents[i]->transform().SetPosition({p.x + 0.16f * std::cos(a), p.y + 0.16f * std::sin(a)});
        }
    }
};
}  // namespace

static void BM_PhysicsStepWithTriggers(benchmark::State& state) {
    Arena arena;
    float t = 0;
    for (auto _ : state) {
        // Moving before each step changes which circles overlap, so enter, stay and exit events
        // keep arising. The transforms are set directly because this loop runs no engine frames.
        arena.MoveAgents(t += 0.02f);
        Physics2D::Simulate(0.02f);
    }
    state.SetLabel(arena.Label());
}
BENCHMARK(BM_PhysicsStepWithTriggers)->Unit(benchmark::kMicrosecond);

static void BM_OverlapCircleAll(benchmark::State& state) {
    Arena arena;
    // Reused across iterations so that the list need not be allocated anew for each query.
    std::vector<Collider2D*> out;
    size_t i = 0;
    for (auto _ : state) {
        // Cycles through the 60 agents, so queries centre on varied places.
        Vector3 p = arena.agents[i++ % arena.agents.size()]->transform().position();
        benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc(p, 2, out, 5));
    }
    state.SetLabel(arena.Label());
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kNanosecond);

static void BM_NavPathQuery(benchmark::State& state) {
    Arena arena;
    if (!arena.mesh) {
        // Reports the benchmark as failed instead of timing nothing; the return still runs Arena's
        // destructor.
        state.SkipWithError("no navigation mesh");
        return;
    }
    std::vector<std::pair<Vector2, Vector2>> queries;
    // The end points are picked in advance, so choosing them is not timed; the loop reuses the 256
    // pairs in turn.
    for (int i = 0; i < 256; ++i) queries.push_back({arena.env->RandomPoint(), arena.env->RandomPoint()});
    NavMeshPath2D path;
    size_t i = 0;
    long found = 0;
    for (auto _ : state) {
        auto& q = queries[i++ % queries.size()];
        found += arena.mesh->CalculatePath(q.first, q.second, path) ? 1 : 0;
    }
    // Divides by the iterations, giving the share of queries with a path: 192 of 256 is 0.75. The
    // name is qualified because Counter alone is the component above.
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
    state.SetLabel(arena.Label());
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

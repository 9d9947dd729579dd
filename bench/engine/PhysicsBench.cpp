// A big arena with 60 moving agents and 500 pickup triggers: one physics step with trigger
// dispatch, a circle overlap and a path query.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

using namespace engine;

namespace {
constexpr float kHalfW = 100, kHalfH = 56;

class Counter final : public Component, public ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D*) override { ++hits; }
    void OnTriggerStay2D(Collider2D*) override { ++hits; }
    void OnTriggerExit2D(Collider2D*) override { ++hits; }
    long hits = 0;
};

struct Arena {
    NavMesh2D mesh;
    std::vector<GameObject*> agents;
    std::vector<std::vector<Vector2>> barriers;
    Random rng{42};

    Arena() {
        EngineConfig cfg;
        cfg.virtualClock = true;
        Engine::Instance().Init(cfg);
        // Rocks scattered over the map.
        for (int i = 0; i < 24; ++i) {
            float cx = -80 + float(i % 6) * 32, cy = -36 + float(i / 6) * 24;
            std::vector<Vector2> rock;
            for (int k = 0; k < 7; ++k) {
                float a = float(k) / 7 * 2 * kPi;
                float r = 3 + rng.Range(0.0f, 2.0f);
                rock.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
            }
            barriers.push_back(rock);
            auto* go = GameObject::Create("rock");
            go->SetTag("Barrier");
            auto* poly = go->AddComponent<PolygonCollider2D>();
            poly->SetPath(0, rock);
        }
        mesh.Bake({-kHalfW, -kHalfH, 2 * kHalfW, 2 * kHalfH}, barriers);
        NavMesh2D::SetActive(&mesh);
        for (int i = 0; i < 500; ++i) {
            auto* go = GameObject::Create("pickup");
            go->transform().SetPosition({rng.Range(-kHalfW, kHalfW), rng.Range(-kHalfH, kHalfH)});
            go->AddComponent<Rigidbody2D>();
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.4f);
            c->SetIsTrigger(true);
            go->AddComponent<Counter>();
        }
        for (int i = 0; i < 60; ++i) {
            auto* go = GameObject::Create("fish");
            go->transform().SetPosition({rng.Range(-kHalfW, kHalfW), rng.Range(-kHalfH, kHalfH)});
            go->AddComponent<Rigidbody2D>();
            go->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
            go->AddComponent<Counter>();
            auto* agent = go->AddComponent<NavMeshAgent2D>();
            agent->speed = 8;
            agent->SetDestination({rng.Range(-kHalfW, kHalfW), rng.Range(-kHalfH, kHalfH)});
            agents.push_back(go);
        }
        Physics2D::Simulate(0.02f);
    }
    ~Arena() {
        NavMesh2D::SetActive(nullptr);
        Engine::Instance().Shutdown();
    }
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
        arena.MoveAgents(t += 0.02f);
        Physics2D::Simulate(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepWithTriggers)->Unit(benchmark::kMicrosecond);

static void BM_OverlapCircleAll(benchmark::State& state) {
    Arena arena;
    std::vector<Collider2D*> out;
    size_t i = 0;
    for (auto _ : state) {
        Vector3 p = arena.agents[i++ % arena.agents.size()]->transform().position();
        benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc(p, 2, out, 5));
    }
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kNanosecond);

static void BM_NavPathQuery(benchmark::State& state) {
    Arena arena;
    std::vector<std::pair<Vector2, Vector2>> queries;
    Random rng(7);
    for (int i = 0; i < 256; ++i)
        queries.push_back({{rng.Range(-90.0f, 90.0f), rng.Range(-50.0f, 50.0f)},
                           {rng.Range(-90.0f, 90.0f), rng.Range(-50.0f, 50.0f)}});
    NavMeshPath2D path;
    size_t i = 0;
    for (auto _ : state) {
        auto& q = queries[i++ % queries.size()];
        benchmark::DoNotOptimize(arena.mesh.CalculatePath(q.first, q.second, path));
    }
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

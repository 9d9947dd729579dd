// Loading a map with barriers of many corners: reading and checking the file, then building
// the scene (barrier colliders cut into convex pieces, the navigation mesh baked); and the
// convex cut of one 2,000-corner outline on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/match/MapDefinition.h"
#include "game/match/MapSceneBuilder.h"

using namespace engine;

namespace {

// A spiky ring of `corners` corners: every other corner is reflex.
std::vector<float> StarPoints(int corners, float r0, float r1) {
    std::vector<float> flat;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * kPi * float(i) / float(corners);
        float r = i % 2 ? r1 : r0;
        flat.push_back(r * std::cos(a));
        flat.push_back(r * std::sin(a));
    }
    return flat;
}

// Four barriers of the most corners a barrier may have (the most corners a map may have in
// all), spread over the default bounds.
std::string LargeBarrierMap() {
    Json barriers = Json::array();
    for (int i = 0; i < 4; ++i) {
        Json points = Json::array();
        for (float v : StarPoints(static_cast<int>(MapDefinition::kMaxBarrierVertices), 9, 7)) points.push_back(v);
        barriers.push_back(
            {{"Name", "star" + std::to_string(i)}, {"X", -60 + 40 * i}, {"Y", i % 2 ? 20 : -20}, {"Points", points}});
    }
    return Json{{"Id", "bench"}, {"Barriers", barriers}}.dump();
}

}  // namespace

static void BM_LoadLargeBarrierMap(benchmark::State& state) {
    EngineConfig cfg;
    cfg.virtualClock = true;
    Engine::Instance().Init(cfg);
    const std::string text = LargeBarrierMap();
    SceneManager::Register("BenchBigMap", [&text](Scene& scene) {
        MapSceneBuilder::Build(scene, MapDefinition::Read(text, "bench", "bench.json"));
    });
    for (auto _ : state) {
        auto op = SceneManager::LoadSceneAsync("BenchBigMap", LoadSceneMode::Single);
        for (int i = 0; i < 10 && !op->isDone(); ++i) Engine::Instance().Frame();
    }
    state.SetLabel("4 barriers of " + std::to_string(MapDefinition::kMaxBarrierVertices) + " corners");
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_LoadLargeBarrierMap)->Unit(benchmark::kMillisecond);

static void BM_ConvexPiecesOf2000Corners(benchmark::State& state) {
    EngineConfig cfg;
    cfg.virtualClock = true;
    Engine::Instance().Init(cfg);
    std::vector<float> flat = StarPoints(2000, 10, 9);
    std::vector<Vector2> outline;
    for (size_t i = 0; i + 1 < flat.size(); i += 2) outline.push_back({flat[i], flat[i + 1]});
    auto* go = GameObject::Create("rock");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPath(0, outline);
    size_t pieces = 0;
    for (auto _ : state) {
        auto shapes = poly->BuildShapes({1, 1});
        pieces = shapes.size();
        benchmark::DoNotOptimize(shapes.data());
    }
    state.SetLabel(std::to_string(pieces) + " pieces");
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_ConvexPiecesOf2000Corners)->Unit(benchmark::kMillisecond);

// The physics floor: bare Box2D moving the game's population of sensor bodies for the same
// steps, no engine around it. Fish are dynamic circle sensors placed each step (they wander
// at a fish's speed and turn at the walls), pickups are static circle sensors; the listener
// counts the sensor pairs as the game's would. BenchMain.cpp prints each game figure over
// its floor.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "FloorPopulation.h"

namespace {

class PairCounter final : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
    int64_t begins = 0, ends = 0;
};

// A small generator of our own, so the floor places the same bodies every run.
struct Lcg {
    uint64_t s;
    float Next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>((s >> 40) & 0xFFFFFF) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Floor {
    std::unique_ptr<b2World> world;
    PairCounter pairs;
    struct Fish {
        b2Body* body;
        b2Vec2 pos, vel;
    };
    std::vector<Fish> fish;
    float halfW, halfH;

    Floor(const FloorPopulation& pop) : halfW(pop.halfWidth), halfH(pop.halfHeight) {
        world = std::make_unique<b2World>(b2Vec2(0, 0));
        world->SetContactListener(&pairs);
        Lcg rng{11};
        for (int i = 0; i < pop.pickups; ++i) {
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position.Set(rng.Range(-halfW, halfW), rng.Range(-halfH, halfH));
            b2Body* b = world->CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = 0.5f;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.isSensor = true;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < pop.movers; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.gravityScale = 0;
            bd.position.Set(rng.Range(-halfW, halfW), rng.Range(-halfH, halfH));
            b2Body* b = world->CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = 1.0f;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.isSensor = true;
            fd.density = 1;
            b->CreateFixture(&fd);
            float a = rng.Range(0, 6.2831853f);
            fish.push_back({b, bd.position, {5.0f * std::cos(a), 5.0f * std::sin(a)}});
        }
    }

    void Step(float dt) {
        for (Fish& f : fish) {
            f.pos += dt * f.vel;
            if (std::fabs(f.pos.x) > halfW) f.vel.x = -f.vel.x;
            if (std::fabs(f.pos.y) > halfH) f.vel.y = -f.vel.y;
            f.body->SetTransform(f.pos, 0);
        }
        world->Step(dt, 8, 3);
    }
};

// One game frame of 1/60 s holds as many fixed steps of 1/50 s as the game's clock gives it.
int StepsInFrame(int64_t frame) { return static_cast<int>((frame + 1) * 5 / 6 - frame * 5 / 6); }

void BM_FloorStressFrame(benchmark::State& state) {
    FloorPopulation pop = FloorPopulation::Stress(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Floor floor(pop);
    int64_t frame = 0;
    for (; frame < 120; ++frame)
        for (int s = StepsInFrame(frame); s > 0; --s) floor.Step(0.02f);
    for (auto _ : state) {
        for (int s = StepsInFrame(frame++); s > 0; --s) floor.Step(0.02f);
    }
    state.counters["pairs"] = static_cast<double>(floor.pairs.begins - floor.pairs.ends);
}
BENCHMARK(BM_FloorStressFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->Args({15, 150})
    ->Args({40, 300})
    ->Args({100, 400})
    ->Args({200, 500})
    ->Args({400, 1000});

void BM_FloorMatch120s(benchmark::State& state) {
    const FloorPopulation pop = FloorPopulation::Match();
    for (auto _ : state) {
        state.PauseTiming();
        auto floor = std::make_unique<Floor>(pop);
        state.ResumeTiming();
        for (int i = 0; i < pop.steps; ++i) floor->Step(0.02f);
        state.PauseTiming();
        floor.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = pop.steps;
}
BENCHMARK(BM_FloorMatch120s)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The frame loop with 10,000 objects, each with an update, a routine and a tween.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Gives each object a small per-frame update; Bob changes the same phase field from a routine.
class Mover : public Component {
public:
    float phase = 0;

protected:
    void Update() override { phase += Time::deltaTime(); }
};

// Never finishes: it does one multiplication, then suspends until the next frame. It keeps a raw
// pointer, so the Mover must outlive it; Populate starts it on that same Mover.
Routine Bob(Mover* m) {
    for (;;) {
        m->phase *= 0.999f;
        co_await NextFrame();
    }
}

// Heap bytes in use (what the objects, routines and tweens hold).
long HeapBytes() { return static_cast<long>(mallinfo2().uordblks); }

void Populate(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("obj" + std::to_string(i));
        auto* m = go->AddComponent<Mover>();
        m->StartCoroutine(Bob(m));
        // Integer division spreads the targets over rows of 100: object 1234 heads for (34, 12).
        tweens().LocalMove(go->transform(), {float(i % 100), float(i / 100), 0}, 5.0f).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_FrameLoop10kObjects(benchmark::State& state) {
    EngineConfig c;
    c.virtualClock = true;
    Engine::Instance().Init(c);
    const int count = static_cast<int>(state.range(0));
    // Read after Init, so the engine's own start-up allocations are not charged to the objects.
    long before = HeapBytes();
    Populate(count);
    long after = HeapBytes();
    Engine::Instance().Frame();
    for (auto _ : state) Engine::Instance().Frame();
    // The flags compute objects times iterations over time, then invert it to seconds per object.
    // A 1 ms frame with 10,000 objects gives 1e-7, that is 100 ns.
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["MB_for_objects"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    Engine::Instance().Shutdown();
}
BENCHMARK(BM_FrameLoop10kObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

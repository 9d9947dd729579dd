#pragma once
// Engine-private state shared by the object model, the loop and the schedulers.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

using RegistrySlot = detail::RegistrySlot;

enum : uint8_t {
    kSlotRunning = 1,
    kSlotStarted = 2,
    kSlotNoUpdate = 4,
    kSlotNoLateUpdate = 8,
    kSlotNoFixedUpdate = 16,
};

enum : size_t { kPassStart, kPassUpdate, kPassLateUpdate, kPassFixedUpdate };

struct World {
    // Handles read after the registry is gone find nothing.
    ~World() { detail::gSlotView = {}; }
    std::vector<RegistrySlot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<Component*> components;  // update order; nullptr where one was destroyed
    // Beside each entry of `components`, so the frame passes skip without touching the
    // component: kSlotRunning is set whenever it runs (it may stay set a little longer),
    // kSlotStarted once Start has run, kSlotNo* when its class keeps the base no-op hook.
    std::vector<uint8_t> slotFlags;
    // One bit per entry for each frame pass (kPassStart ...): the entries that pass calls.
    std::array<std::vector<uint64_t>, 4> passBits;

    void SetSlot(size_t i, uint8_t flags) {
        slotFlags[i] = flags;
        size_t word = i / 64;
        uint64_t bit = uint64_t{1} << (i % 64);
        bool running = flags & kSlotRunning, started = flags & kSlotStarted;
        bool calls[4] = {running && !started, running && started && !(flags & kSlotNoUpdate),
                         running && started && !(flags & kSlotNoLateUpdate),
                         running && started && !(flags & kSlotNoFixedUpdate)};
        for (int p = 0; p < 4; ++p) {
            auto& bits = passBits[static_cast<size_t>(p)];
            if (bits.size() <= word) bits.resize(word + 1, 0);
            if (calls[p])
                bits[word] |= bit;
            else
                bits[word] &= ~bit;
        }
    }
    void AddSlot(uint8_t flags) {
        slotFlags.push_back(0);
        SetSlot(slotFlags.size() - 1, flags);
    }
    size_t holes = 0;
    int iterating = 0;                   // > 0 while a loop walks `components`
    // Bumped whenever a component is added, removed or enabled or disabled, or an object
    // changes parent: caches of "which components does this object have" check it.
    uint64_t structureEpoch = 1;
    std::vector<Ref<Object>> destroyQueue;
    struct DelayedDestroy {
        double at;
        Ref<Object> obj;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    // Destroyed while one of their routines runs: freed once it has yielded and its frame
    // is gone, so the routine's locals never outlive their owner.
    std::vector<std::unique_ptr<Object>> parked;
};

// Constant-initialised: no first-use guard on the hot paths, and it outlives every
// dynamically initialised static that may still hold objects at exit.
extern constinit World gWorld;
inline World& GetWorld() { return gWorld; }

// Calls into protected component hooks and private object state.
struct WorldAccess {
    static void Awake(Component* c) { c->Awake(); }
    static void OnEnable(Component* c) { c->OnEnable(); }
    static void Start(Component* c) { c->Start(); }
    static void Update(Component* c) { c->Update(); }
    static void LateUpdate(Component* c) { c->LateUpdate(); }
    static void FixedUpdate(Component* c) { c->FixedUpdate(); }
    static void OnDisable(Component* c) { c->OnDisable(); }
    static void OnDestroy(Component* c) { c->OnDestroy(); }
    static void OnApplicationPause(Component* c, bool p) { c->OnApplicationPause(p); }
    static void OnApplicationFocus(Component* c, bool f) { c->OnApplicationFocus(f); }
    static void OnApplicationQuit(Component* c) { c->OnApplicationQuit(); }

    static bool& started(Component* c) { return c->started_; }
    static bool running(Component* c) { return c->running_; }
    static void SetRunning(Component* c, bool on);
    // The kSlotNo* flags of c's class.
    static uint8_t BaseHooks(Component* c);

    // Frame-loop passes over every running component.
    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunFixedUpdate();
    static void Broadcast(void (*fn)(Component*, bool), bool v);

    static void MarkDestroyed(Object* o);
    // Routines, delayed calls and tweens keyed by any of `dying` die now, before it is freed.
    static void ReleaseKeyed(std::vector<const Object*> dying);
    static void FreeParked();
    static void DestroyNow(Object* o);
    static void DestroyGameObjectNow(GameObject* go);
    static void FlushDestroyQueue();
    static void CompactComponents();
    static void SetScene(GameObject* go, Scene* s);
};

}  // namespace engine

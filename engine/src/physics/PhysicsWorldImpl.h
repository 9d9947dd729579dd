#pragma once
// Private state of the physics world: the Box2D world, one record per registered collider,
// and the touching pairs with their fixture contact counts.
#include <box2d/box2d.h>

#include <array>
#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "physics/QueryGrid.h"

namespace engine {

struct ColliderProxy {
    Collider2D* collider = nullptr;  // valid while registered
    uint64_t id = 0;                 // registration serial: older colliders first
    size_t index = 0;                // in Impl::proxies
    b2Body* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<QueryLeaf> leaves;  // one a fixture (every shape made here has one child), in the query grid
    Ref<Rigidbody2D> rb;
    bool dynamic = false;
    Vector2 pos;
    float rot = 0;
    Vector2 scale{1, 1};
    uint64_t transformStamp = 0;  // the transform's change stamp when pos, rot and scale were read
    uint64_t movedFor = 0;        // the contact pass after which the body last moved (Impl::contactPass)
    int layer = 0;
    uint32_t watch = 0;           // in Impl::watches: the proxies of this collider's transform
    // The contact handlers of this collider's side, kept while the world's structure epoch
    // stays the same (see World::structureEpoch).
    // Each handler keeps its interface pointer, valid while its handle is alive. A list is
    // shared, never changed: a delivery keeps walking its own while a handler makes a new one.
    uint64_t triggerHandlersEpoch = 0, collisionHandlersEpoch = 0;
    std::shared_ptr<const std::vector<std::pair<Ref<Component>, ITriggerHandler2D*>>> triggerHandlers;
    std::shared_ptr<const std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>>> collisionHandlers;
};

struct ContactPair {
    Ref<Collider2D> a, b;   // a was registered first
    int count = 0;          // touching fixture contacts
    bool entered = false;   // enter was delivered (an exit is owed)
};

enum class ContactEventKind { Enter, Stay, Exit };

struct ContactEvent {
    ContactEventKind kind;
    std::pair<uint64_t, uint64_t> key;
    Ref<Collider2D> a, b;
};

struct PhysicsWorld::Impl final : public b2ContactListener, public b2ContactFilter {
    std::unique_ptr<b2World> world;
    std::vector<ColliderProxy*> proxies;
    std::vector<Ref<Rigidbody2D>> bodies;  // in registration order; left ones are emptied, then swept
    size_t emptiedBodies = 0;
    std::map<std::pair<uint64_t, uint64_t>, ContactPair> pairs;
    // The keys of `pairs` turned round (later collider first), so the pairs of one collider
    // are two ranges, not a walk of every pair.
    std::set<std::pair<uint64_t, uint64_t>> pairsBySecond;

    // Keys of the pairs of collider `id`, in the order of `pairs`.
    std::vector<std::pair<uint64_t, uint64_t>> PairKeysOf(uint64_t id) const {
        std::vector<std::pair<uint64_t, uint64_t>> keys;
        for (auto it = pairs.lower_bound({id, 0}); it != pairs.end() && it->first.first == id; ++it) keys.push_back(it->first);
        for (auto it = pairsBySecond.lower_bound({id, 0}); it != pairsBySecond.end() && it->first == id; ++it)
            keys.push_back({it->second, id});
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    void ErasePair(std::map<std::pair<uint64_t, uint64_t>, ContactPair>::iterator& it) {
        pairsBySecond.erase({it->first.second, it->first.first});
        it = pairs.erase(it);
    }
    QueryGrid grid;
    // The transforms that carry colliders, by the watch numbers they were given: a change of
    // one appends its number to Transform::Changed(), so a sync reads only those. Slot 0 is
    // no watch; freed slots are taken again (a stale number then costs a needless look).
    struct Watch {
        const Transform* transform = nullptr;
        std::vector<ColliderProxy*> proxies;
    };
    std::vector<Watch> watches = std::vector<Watch>(1);
    std::vector<uint32_t> freeWatches;
    std::vector<uint32_t> changedBuffer;
    std::vector<uint64_t> syncBits;
    uint64_t syncedLayerEpoch = 0;
    bool syncAll = true;  // the next sync visits every proxy
    void WatchTransform(ColliderProxy* p, Transform& t) {
        uint32_t w = t.watch();
        if (w == 0 || w >= watches.size() || watches[w].transform != &t) {
            if (!freeWatches.empty()) {
                w = freeWatches.back();
                freeWatches.pop_back();
            } else {
                w = static_cast<uint32_t>(watches.size());
                watches.emplace_back();
            }
            watches[w].transform = &t;
            t.SetWatch(w);
        }
        watches[w].proxies.push_back(p);
        p->watch = w;
    }
    // Touches no transform: the collider's object may be on its way out.
    void UnwatchTransform(ColliderProxy* p) {
        if (p->watch == 0 || p->watch >= watches.size()) return;
        auto& list = watches[p->watch].proxies;
        list.erase(std::remove(list.begin(), list.end(), p), list.end());
        if (list.empty()) {
            watches[p->watch].transform = nullptr;
            freeWatches.push_back(p->watch);
        }
        p->watch = 0;
    }
    uint64_t contactPass = 1;  // counts the steps' contact passes
    bool stepping = false;
    uint64_t nextSerial = 1;

    static std::array<uint32_t, 32>& LayerMasks();
    static ColliderProxy* ProxyOf(b2Fixture* f) {
        return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer);
    }
    static std::pair<uint64_t, uint64_t> Key(uint64_t x, uint64_t y) {
        return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
    }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

}  // namespace engine

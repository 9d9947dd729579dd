#pragma once
// Queries against the physics world and the layer collision matrix. Queries see the
// colliders where the last step (or SyncTransforms) placed them.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;

    // Whether queries report trigger colliders (true by default).
    static bool queriesHitTriggers;

    // First collider overlapping the circle, or nothing.
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    // Every collider overlapping the circle, at most `limit` of them (0: no limit), in the
    // order they were made.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers,
                                                     int limit = 0);
    // Fills `results` (cleared first) with the first `limit` (0: all) colliders met, in the
    // order they were made; answers the count listed. Colliders `keep` refuses still count
    // toward the limit but are not listed: the answer is the unfiltered one without them
    // (and cheaper, since shapes that cannot change it go untested).
    using ColliderFilter = std::function<bool(const Collider2D&)>;
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::vector<Collider2D*>& results, int limit,
                                     int layerMask = kAllLayers, const ColliderFilter& keep = {});
    // Every collider the ray meets, nearest first, into `results` (cleared first); a collider
    // with several pieces is listed once, at its nearest hit. Answers the count.
    static int RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& results,
                          int layerMask = kAllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    // Closest hit along the ray; `direction` need not be normalised.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kAllLayers);

    // Layer collision matrix: layers that ignore each other make no contacts.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    static uint32_t GetLayerCollisionMask(int layer);
    static void ResetLayerCollisions();
    static int LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }

    // Move every body onto its transform now.
    static void SyncTransforms();
    // One step at once (tests and tools).
    static void Simulate(float dt);
};

}  // namespace engine

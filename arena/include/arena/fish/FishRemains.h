#pragma once
// What a dead fish leaves behind: meat pieces from the pools "fishMeat1".."fishMeat3"
// (the sushi among them drift out in a fan) and one bone, placed in the dead fish's parent
// at its local position.
#include "engine/Math.h"

namespace engine {
class Transform;
}

struct FishRemains {
    // count pieces; piece i drifts for 1 s from `world` into the arc from w x i to
    // w x (i + 1) degrees, w = 360 / count with the fraction dropped.
    static void ScatterMeat(engine::Transform* parent, engine::Vector3 local, engine::Vector3 world, int count);
    // One object of the bone pool, when the pool exists.
    static void PlaceBone(const char* pool, engine::Transform* parent, engine::Vector3 local);
};

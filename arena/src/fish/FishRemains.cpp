/*
 * Drops what a dead fish leaves behind: pieces of meat that drift outwards and a bone. Both go
 * through Place, which takes an object from a named pool and sets it at the given local spot, or
 * gives null when the pool is missing or empty-handed.
 */
#include "arena/fish/FishRemains.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "game/match/Collectable.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/SushiCollect.h"

namespace {
engine::GameObject* Place(const std::string& pool, engine::Transform* parent, engine::Vector3 local) {
    auto& pm = engine::PoolManager::Instance();
    if (!pm.HasPool(pool)) return nullptr;
    engine::GameObject* piece = pm.Get(pool, parent);
    if (!piece) return nullptr;
    // A pooled piece may still carry its last use's place and size, so parent, position and scale
    // are set before it is switched on.
    piece->transform().SetParent(parent, false);
    piece->transform().SetLocalPosition(local);
    piece->transform().SetLocalScale({1, 1, 1});
    piece->SetActive(true);
    return piece;
}
}  // namespace

void FishRemains::ScatterMeat(engine::Transform* parent, engine::Vector3 local, engine::Vector3 world, int count) {
    if (count <= 0) return;
    // Splits the circle into equal sectors, one per piece, in whole degrees: 3 pieces get 0-120,
    // 120-240 and 240-360.
    int w = 360 / count;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* piece = Place("fishMeat" + std::to_string(engine::Random::Global().Range(1, 4)), parent, local);
        if (!piece) continue;
        if (auto* sushi = piece->GetComponent<SushiCollect>()) {
            // The drift picks its landing point in the arena; without one the piece stays.
            if (EnvironmentManager::IsInstanceValid())
                sushi->InitWithDriftDelay(world, 1, static_cast<float>(w * i), static_cast<float>(w * (i + 1)));
            else
                sushi->Init(Collectable::TypeCollect::sushi);
        }
    }
}

void FishRemains::PlaceBone(const char* pool, engine::Transform* parent, engine::Vector3 local) { Place(pool, parent, local); }

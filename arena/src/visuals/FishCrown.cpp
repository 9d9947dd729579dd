/*
 * Shows the one crown look that matches a rank: 1 shows index 0, and 0 hides them all.
 */
#include "arena/visuals/FishCrown.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"

void FishCrown::SetCrown(int rank) {
    for (size_t i = 0; i < crownList.size(); ++i)
        if (auto* look = crownList[i].Get()) look->SetActive(rank == static_cast<int>(i) + 1);
}

void FishCrown::ReturnToPool() { engine::PoolManager::Instance().Return(gameObject()); }

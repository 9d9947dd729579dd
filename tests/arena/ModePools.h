#pragma once
// The pools of the golden fish and the companions, built from the catalogue's art records
// the way the match launch builds them (an existing pool is kept).
#include <string>

#include "arena/visuals/FishArt.h"
#include "data/config/GameConfigManager.h"
#include "engine/Pool.h"

inline void DeclareGoldenFishPools(const FishAssetsConfig& art) {
    auto& pm = engine::PoolManager::Instance();
    for (const GoldenFishAsset& g : art.GoldenFishAssets) {
        std::string name = g.Id + "Body", look = g.FishBody;
        pm.InitPool({name, [=] { return FishArt::BuildPart("GoldenFish", name, look, 0); }, 1, true, "single"});
    }
}

inline void DeclareCompanionPools(const FishAssetsConfig& art, int size = 2) {
    auto& pm = engine::PoolManager::Instance();
    for (const MiniFishAsset& m : art.MiniFishAssets) {
        std::string name = m.Id + "_Asset", look = m.FishBody;
        pm.InitPool({name, [=] { return FishArt::BuildPart("MiniFish", name, look, 0); }, size, true, "single"});
    }
}

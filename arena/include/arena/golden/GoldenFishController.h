#pragma once
// Keeps up to three golden fish alive on a golden-fish map: every 10 s while fewer live,
// one more is drawn by weight among the map's golden fish, each listed entry alive at most
// once. The bot spawner adds it to its own object at the start of such a match.
#include <string>
#include <vector>

#include "data/config/MapData.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GoldenFish;

class GoldenFishController : public engine::Component {
public:
    static constexpr float kSpawnInterval = 10;
    static constexpr float kSpeed = 10;

    std::vector<engine::Ref<GoldenFish>> fishes;  // living golden fish, spawn order
    float goldenFishSpawnInterval = 0;
    int maxGoldenFish = 3;
    std::vector<std::string> activeFishes;
    std::vector<float> fishWeights;

    void Init(const MapData& map);
    float GetSpawnGoldenFishInterval() const { return kSpawnInterval; }
    // The ids that may spawn now (one listed entry per living fish of that id taken out),
    // with their weights.
    void Candidates(std::vector<std::string>& ids, std::vector<float>& weights) const;
    // Draws and places one golden fish; none when no candidate or no pooled body.
    GoldenFish* SpawnRandomGoldenFish();
    int AliveCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnGoldenFishKilled(GoldenFish* fish);
};

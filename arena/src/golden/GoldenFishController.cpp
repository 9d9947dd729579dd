/*
 * Keeps a limited number of golden fish in the arena, each drawn by weight from the map's list.
 * Init loads the ids and weights and arms the timer, and Update counts it down while the match is
 * Playing or at its End. A spawn takes a pooled body whose id is not alive yet, listens for its
 * death and records it in the shared fishes list. The death handler takes the fish out again,
 * which frees its slot and its id.
 */
#include "arena/golden/GoldenFishController.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "arena/fish/ArenaMatch.h"
#include "arena/golden/GoldenFish.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "framework/util/RandomHelper.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/MatchLog.h"

void GoldenFishController::Init(const MapData& map) {
    activeFishes.clear();
    fishWeights.clear();
    for (const GoldenFishData& g : map.GoldenFishList) {
        activeFishes.push_back(g.Id);
        fishWeights.push_back(g.Weight);
    }
    goldenFishSpawnInterval = kSpawnInterval;
}

int GoldenFishController::AliveCount() const {
    int n = 0;
    for (const auto& f : fishes)
        if (f) ++n;
    return n;
}

void GoldenFishController::Candidates(std::vector<std::string>& ids, std::vector<float>& weights) const {
    ids = activeFishes;
    weights = fishWeights;
    for (const auto& ref : fishes) {
        GoldenFish* f = ref.Get();
        if (!f) continue;
        auto it = std::find(ids.begin(), ids.end(), f->Id());
        if (it == ids.end()) continue;
        // The weight goes first, while the iterator still gives its index; erasing the id
        // invalidates it.
        weights.erase(weights.begin() + (it - ids.begin()));
        ids.erase(it);
    }
}

void GoldenFishController::Update() {
    std::erase_if(fishes, [](const engine::Ref<GoldenFish>& f) { return !f; });
    GameState s = ArenaMatch::State();
    if (s != GameState::Playing && s != GameState::End) return;
    // At the cap the timer stands still, so a freed slot waits just the time that was left.
    if (AliveCount() >= maxGoldenFish || goldenFishSpawnInterval <= 0) return;
    goldenFishSpawnInterval -= engine::Time::deltaTime();
    if (goldenFishSpawnInterval > 0) return;
    SpawnRandomGoldenFish();
    // Rearmed even when the spawn returned null, so a failed try waits a whole interval.
    goldenFishSpawnInterval = kSpawnInterval;
}

GoldenFish* GoldenFishController::SpawnRandomGoldenFish() {
    if (AliveCount() >= maxGoldenFish) return nullptr;
    std::vector<std::string> ids;
    std::vector<float> weights;
    Candidates(ids, weights);
    if (ids.empty()) return nullptr;
    const std::string id = RandomHelper::WeightedChoice(ids, weights);
    engine::log::Info("SpawnRandomGoldenFish: {} in: {} weights: {}", id, fmt::join(ids, ", "), fmt::join(weights, ", "));
    auto& pm = engine::PoolManager::Instance();
    engine::GameObject* go = pm.HasPool(id + "Body") ? pm.Get(id + "Body", &transform()) : nullptr;
    auto* fish = go ? go->GetComponent<GoldenFish>() : nullptr;
    if (!fish) {
        engine::log::Error("SpawnRandomGoldenFish:: no golden fish in the pool {}Body", id);
        // A body without the component goes back to the pool instead of leaking.
        if (go) pm.Return(go);
        return nullptr;
    }
    go->transform().SetParent(&transform(), false);
    go->SetActive(true);
    engine::Vector2 at = EnvironmentManager::IsInstanceValid() ? EnvironmentManager::Instance()->RandomPointNotInCamera()
                                                              : engine::Vector2{};
    fish->Init(id, at, kSpeed);
    // Pooled fish come back, so the unique add keeps one handler for each fish.
    fish->OnKilled.AddUnique(ENGINE_DELEGATE(void(GoldenFish*), this, OnGoldenFishKilled));
    fishes.emplace_back(fish);
    MatchLog::Write("golden_spawn", {{"id", id}, {"alive", AliveCount()}});
    return fish;
}

void GoldenFishController::OnGoldenFishKilled(GoldenFish* fish) {
    if (!fish) return;
    fish->OnKilled.Remove(ENGINE_DELEGATE(void(GoldenFish*), this, OnGoldenFishKilled));
    // Dropped before the log line, so the alive count there excludes this fish.
    std::erase_if(fishes, [fish](const engine::Ref<GoldenFish>& f) { return !f || f.Get() == fish; });
    MatchLog::Write("golden_killed", {{"id", fish->Id()}, {"alive", AliveCount()}});
}

void GoldenFishController::OnDestroy() {
    // A fish may outlive the controller and must not call into it.
    for (const auto& ref : fishes)
        if (GoldenFish* f = ref.Get()) f->OnKilled.Remove(ENGINE_DELEGATE(void(GoldenFish*), this, OnGoldenFishKilled));
    fishes.clear();
}

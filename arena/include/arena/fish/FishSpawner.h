#pragma once
// The arena's side of a match: builds the arena's match objects (the bot spawner, the fish
// template pool, the remains pools) into the "GamePlay" root and creates the player's fish.
// One plain object for the run; the application registers it as the FishSpawnPort.
#include "engine/Object.h"
#include "game/ports/FishSpawnPort.h"

class FishBase;

class FishSpawner final : public FishSpawnPort {
public:
    static constexpr const char* ScanLayer = "FishScan";

    void BuildMatchObjects(engine::GameObject& gamePlayRoot) override;
    MatchFish* CreatePlayer(const PlayerSpawnInfo& info) override;
    void MoveBotAwayfromPlayer() override;
    MatchFish* InstanceRuinsGiant(engine::Transform* parent, engine::Vector2 position) override;
    void MakeKillable(MatchFish* fish) override;
    void HoldBladeLevel(MatchFish* fish, int level) override;
    MatchFish* SpawnBoss() override;
    int KillBossCount() override;
    MatchFish* CreateBotEvent() override;
    void ForceKilled(MatchFish* bot) override;
    engine::Event<void(MatchFish*)>& OnSpawnBotAction() override { return onSpawnBot_; }

    // A fish object: body, scan collider, agent, the fish component and its visual root.
    static engine::GameObject* BuildFishObject(bool isPlayer);
    // The pools a match of fish needs: "bot", the remains "fishMeat1".."fishMeat3" and the
    // looks' own (an existing pool is kept).
    static void DeclarePools(int bots = 12);
    static FishBase PlayerRecord(const PlayerSpawnInfo& info);

private:
    engine::Ref<engine::GameObject> root_;
    // Relays the live bot spawner's event to the match side.
    engine::Event<void(MatchFish*)> onSpawnBot_;
};

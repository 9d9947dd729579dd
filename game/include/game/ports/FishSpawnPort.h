#pragma once
// What the match asks of the arena: its components in the "GamePlay" scene, the player's
// fish, and the bot moves the end sequence needs. The arena provides it for the whole run;
// the null default builds nothing and creates no player.
#include <string>
#include <vector>

#include "data/config/BladeData.h"
#include "data/config/FishData.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Port.h"

namespace engine {
class Transform;
}
class MatchFish;

// The player's fish record as the match fills it (the arena builds its FishBase from it).
struct PlayerSpawnInfo {
    std::string Id = "0";
    std::string Name;
    float Point = 0;
    std::string CountryCode;
    std::vector<std::string> ListMiniFishId;
    FishData fishData;   // the match's own copies
    BladeData bladeData;
    bool hasTrail = false;
    TrailData trailData;
    engine::Vector3 position;
};

struct FishSpawnPort {
    static constexpr const char* PortName = "FishSpawnPort";
    virtual ~FishSpawnPort() = default;

    // The "GamePlay" scene builder: the arena adds its objects (bot spawner, player's fish
    // template, pools) under the scene's root.
    virtual void BuildMatchObjects(engine::GameObject& gamePlayRoot) {}
    // GamePlayManager.CreatePlayer: the player's fish, started with the record (Init), or
    // null when there is no arena.
    virtual MatchFish* CreatePlayer(const PlayerSpawnInfo& info) { return nullptr; }
    // RevivePlayer: the bot spawner moves its bots away from the player.
    virtual void MoveBotAwayfromPlayer() {}

    // ---- the ruins map's boss challenge ----
    // The giant of a sweep ("Big Boss Sheik"), taken from the bot pool under `parent` at
    // `position`, facing across the map, its blade at level 3, not steered by its AI;
    // null when no bot can be taken.
    virtual MatchFish* InstanceRuinsGiant(engine::Transform* parent, engine::Vector2 position) { return nullptr; }
    // The giant of the reward sweep loses its immortality.
    virtual void MakeKillable(MatchFish* fish) {}
    // Keeps a fish's blade at a level (the giant during its sweep).
    virtual void HoldBladeLevel(MatchFish* fish, int level) {}
    // One ordinary boss of the map (the bot spawner's SpawnBoss); null when none.
    virtual MatchFish* SpawnBoss() { return nullptr; }
    // Bosses the player killed on a ruins map (the bot spawner's killBossCount).
    virtual int KillBossCount() { return 0; }

    // ---- the skill-event map ----
    // A bounty-hunter bot (null when none came), and a bot removed at once without death
    // effects. SpawnBoss above serves this map too.
    virtual MatchFish* CreateBotEvent() { return nullptr; }
    virtual void ForceKilled(MatchFish* bot) {}
    // Raised after each regular bot and each boss the spawner makes (not clones, not event
    // bots). The null default's event is never raised.
    virtual engine::Event<void(MatchFish*)>& OnSpawnBotAction() {
        static engine::Event<void(MatchFish*)> none;
        return none;
    }
};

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

    // The bot spawner's requests of the map modes: a bounty-hunter bot, a boss (null when
    // none came), and a bot removed at once without death effects.
    virtual MatchFish* CreateBotEvent() { return nullptr; }
    virtual MatchFish* SpawnBoss() { return nullptr; }
    virtual void ForceKilled(MatchFish* bot) {}
    // Raised after each regular bot and each boss the spawner makes (not clones, not event
    // bots). The null default's event is never raised.
    virtual engine::Event<void(MatchFish*)>& OnSpawnBotAction() {
        static engine::Event<void(MatchFish*)> none;
        return none;
    }
};

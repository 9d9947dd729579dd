#pragma once
// The ruins map's boss challenge. With 85 s left a giant boss sweeps once across the map at
// the player's height behind a siren, a banner and a side warning; then three bosses come
// and the player has 40 s to kill them. Three kills with at least 31 s left bring the giant
// back in a form that can be killed; failing brings it back again and again. Stands in
// every match scene and stays inert unless the map's mode is Ruins.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class MatchFish;

class MapRuinsMode : public SingletonMono<MapRuinsMode> {
public:
    static constexpr const char* kTypeName = "MapRuinsMode";
    static constexpr float kEventStart = 85;
    static constexpr float kDeadline = 31;
    static constexpr int kBosses = 3;

    bool isSpawnBoss = false;        // a sweep's giant is out
    bool isKill3BossInTime = false;  // the three bosses died with at least 31 s left
    bool spawnBossFirstTime = false;  // the three bosses were sent
    bool isBeginEvent = false;       // the first sweep started
    float moveTime = 10;
    engine::Vector2 firstPos, endPos;
    engine::Ref<engine::GameObject> bossIns;
    engine::Ref<MatchFish> botController;
    float angleBoss = 0;
    engine::Ref<engine::GameObject> root;

    engine::Vector2 RandomCouplePosition();
    // The giant of a sweep, made killable on the reward sweep; none (logged) when no bot.
    MatchFish* SpawnBoss();
    MatchFish* InstanceBot();
    // One frame of the challenge's rules at t seconds left with k bosses killed.
    void Step(float timeLeft, int killBossCount);
    bool IsSweeping() const { return sweep_.IsRunning(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartSweep();
    engine::Routine ISweep();
    bool GiantIsOut() const;
    static void Log(const std::string& text);
    engine::RoutineHandle sweep_;
};

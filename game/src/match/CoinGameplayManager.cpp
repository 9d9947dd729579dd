/*
 * Spawns coins and chests into the arena over time while the match is being played. Init copies
 * the delays, intervals and caps from the current ArenaSetup and must run first, since Update does
 * nothing until then. Update runs two separate timers; each calls its spawn method, which takes an
 * object from the pool, places it at a random arena point and switches it on.
 */
#include "game/match/CoinGameplayManager.h"

#include "data/config/GamePlayConfig.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "game/match/ArenaSetup.h"
#include "game/match/ArenaPools.h"
#include "game/match/ChestCollect.h"
#include "game/match/CoinCollect.h"
#include "game/match/EnvironmentManager.h"

CoinGameplayManager* CoinGameplayManager::Current() { return engine::GameObject::FindObjectOfType<CoinGameplayManager>(); }

void CoinGameplayManager::Init() {
    const ArenaSetup& setup = ArenaSetup::Current();
    const auto& cfg = setup.Config;
    DelayCoinInit = cfg.DelayCoinInit;
    DelayChestInit = cfg.DelayChestInit;
    IntervalCoinInit = cfg.IntervalCoinInit;
    IntervalChestInit = cfg.IntervalChestInit;
    // Zero here makes the first coin and chest come as soon as their delays have run out, not an
    // interval later.
    CurIntervalCoin = 0;
    CurIntervalChest = 0;
    MaxCoinAtTime = cfg.MaxCoinInit;
    MaxChestAtTime = cfg.MaxChestInit;
    GameMode mode = setup.GameplayMode;
    bool onlineStyle = mode == GameMode::Online || mode == GameMode::EndlessOnline || mode == GameMode::Multiplayer;
    // A cap of 0 makes the spawn methods return at once, so outside the online modes nothing
    // appears unless IsNoAds is set.
    if (!setup.IsNoAds && !onlineStyle) {
        MaxCoinAtTime = 0;
        MaxChestAtTime = 0;
    }
    isInit = true;
}

void CoinGameplayManager::Update() {
    if (!isInit || curGameState != GameState::Playing) return;
    float dt = engine::Time::deltaTime();
    DelayCoinInit -= dt;
    if (DelayCoinInit < 0) {
        // Held at 0, the delay falls below zero again on the next frame, so this branch stays open
        // after the first wait.
        DelayCoinInit = 0;
        CurIntervalCoin -= dt;
        if (CurIntervalCoin < 0) {
            SpawnCoin();
            CurIntervalCoin = IntervalCoinInit;
        }
    }
    DelayChestInit -= dt;
    if (DelayChestInit < 0) {
        DelayChestInit = 0;
        CurIntervalChest -= dt;
        if (CurIntervalChest < 0) {
            SpawnChest();
            CurIntervalChest = IntervalChestInit;
        }
    }
}

namespace {
engine::Vector2 SpawnPoint() {
    return EnvironmentManager::IsInstanceValid() ? EnvironmentManager::Instance()->RandomPoint() : engine::Vector2{};
}
}  // namespace

void CoinGameplayManager::SpawnCoin() {
    if (CoinCount >= MaxCoinAtTime) return;
    // Counted before the pool is asked, so a failed get also takes a place under the cap.
    CoinCount += 1;
    engine::GameObject* go = engine::PoolManager::Instance().Get(ArenaPools::CoinCollect, &transform());
    auto* coin = go ? go->GetComponent<CoinCollect>() : nullptr;
    if (!coin) {
        engine::log::Error("SpawnCoin:: is null !! coincollect");
        if (go) engine::PoolManager::Instance().Return(go);
        return;
    }
    engine::Vector2 p = SpawnPoint();
    go->SetName("coincollect");
    go->transform().SetParent(&transform());
    coin->InitCoin({p.x, p.y, 0});
    go->SetActive(true);
}

void CoinGameplayManager::SpawnChest() {
    if (ChestCount >= MaxChestAtTime) return;
    ChestCount += 1;
    engine::GameObject* go = engine::PoolManager::Instance().Get(ArenaPools::ChestCollect, &transform());
    auto* chest = go ? go->GetComponent<ChestCollect>() : nullptr;
    if (!chest) {
        engine::log::Error("SpawnChest:: is null !! chestcollect");
        if (go) engine::PoolManager::Instance().Return(go);
        return;
    }
    engine::Vector2 p = SpawnPoint();
    go->SetName("chestcollect");
    go->transform().SetParent(&transform());
    chest->InitPos({p.x, p.y, 0});
    go->SetActive(true);
}

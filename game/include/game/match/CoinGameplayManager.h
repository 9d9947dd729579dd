#pragma once
// The per-match coin and chest spawner: timers, caps and counts.
#include "engine/Component.h"
#include "game/match/GameState.h"

class CoinGameplayManager : public engine::Component {
public:
    bool isInit = false;
    GameState curGameState = GameState::Ready;
    float IntervalCoinInit = 0, CurIntervalCoin = 0, IntervalChestInit = 0, CurIntervalChest = 0;
    float DelayCoinInit = 0, DelayChestInit = 0;
    int MaxCoinAtTime = 0, MaxChestAtTime = 0, CoinCount = 0, ChestCount = 0;

    void Init();
    void UpdateGameState(GameState gameState) { curGameState = gameState; }
    void AddCoinCount(int value) { CoinCount += value; }
    void AddChestCount(int value) { ChestCount += value; }
    void SpawnCoin();
    void SpawnChest();

    // The spawner of the loaded match scene, or nothing.
    static CoinGameplayManager* Current();

protected:
    void Update() override;
};

#pragma once
#include "engine/Math.h"
#include "game/match/Collectable.h"

// A coin that sinks from the top of the map and goes back to its pool below BotPos.
class CoinCollect : public Collectable {
public:
    float DropSpeed = 3;
    float BotPos = -50;

    void InitCoin(engine::Vector3 pos);
    void Destroy() override;

protected:
    void Update() override;
};

#pragma once
#include "engine/Math.h"
#include "game/match/Collectable.h"

// Energy alga placed by the match's refill.
class AlgaeEnergy : public Collectable {
public:
    void InitPos(engine::Vector3 pos);
    void Destroy() override;
};

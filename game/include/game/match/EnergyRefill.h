#pragma once
// The match's energy algae: one new alga per frame while fewer than MaxEnergy are alive.
// The match controller owns one and calls CreateEnergy every playing frame.
#include "engine/Transform.h"

class EnergyRefill {
public:
    int EnergyCount = 0;

    // Spawns at most one alga under `parent` at a random valid point; the count rises even
    // when the pool gives nothing.
    void CreateEnergy(engine::Transform* parent, int maxEnergy);
    void EngergyDestroy() { EnergyCount -= 1; }

    // The refill the algae report to (the match controller sets its own).
    static EnergyRefill*& Current();
};

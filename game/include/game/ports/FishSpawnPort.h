#pragma once
// The fish spawner as the match sees it (the player's fish, the bots). The spawner provides
// it while it lives; with none there is no fish.
#include "engine/Port.h"

struct FishSpawnPort {
    static constexpr const char* PortName = "FishSpawnPort";
    virtual ~FishSpawnPort() = default;

    // A spawner is there to ask.
    virtual bool Available() { return false; }
};

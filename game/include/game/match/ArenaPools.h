#pragma once
// The scene pools of the arena's pickups: "energy", "coincollect", "chestcollect".
#include <string>
#include <vector>

struct ArenaPools {
    static constexpr const char* Energy = "energy";
    static constexpr const char* CoinCollect = "coincollect";
    static constexpr const char* ChestCollect = "chestcollect";

    // Declares the pools (an existing pool of that name is kept).
    static void Declare(int energySize = 30, int coinSize = 25, int chestSize = 5);
    static std::vector<std::string> Names();
};

#pragma once
// The selection of the match being started.
#include <string>

struct SessionData {
    std::string PlayerName;
    std::string FishId;
    std::string BladeId;
    std::string TrailId;
    std::string MapId;
};

#pragma once
// One row of the live ranking: a snapshot of a fish's id, whole points and shown name.
#include <string>

struct FishPoint {
    std::string fID;
    int fPoint = 0;
    std::string FishName;
};

#pragma once
// The record of one fish for the length of one match: who it is, what it scores and its own
// copies of the catalogue records it carries. Construction sets nothing; the creator fills
// the fields it needs.
#include <optional>
#include <string>
#include <vector>

#include "data/config/BladeData.h"
#include "data/config/CatalogueEnums.h"
#include "data/config/FishData.h"
#include "engine/Math.h"
#include "game/match/FishPoint.h"

// The wire record of the room match.
struct FishBaseMultiplayer {
    std::string PlayerID;
    std::string PlayerName;
    float Point = 0;
    bool IsBoss = false;
    std::string CountryCode;
    std::string FishID;
    std::string BladeID;
    int pingValue = 0;
    engine::Vector3 CacheLocalPosition;
};

class FishBase {
public:
    std::string Id;
    std::string Name;
    float Point = 0;
    bool IsBoss = false;
    bool IsFishEvent = false;
    int CoinPlus = 0;
    ::ItemRate WeaponRate = ItemRate::Normal;
    std::string CountryCode;
    std::optional<std::vector<std::string>> ListMiniFishId;
    ::FishData FishData;
    ::BladeData BladeData;
    std::optional<::TrailData> TrailData;

    void AddPoint(float pointPlus) { Point += pointPlus; }
    // fPoint is Point to the nearest whole number, halves to the even neighbour.
    FishPoint GetFishPoint() const;
    FishBaseMultiplayer GetFishBaseForMultiplayer() const;
};

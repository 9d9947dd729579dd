/*
 * Flattens a fish's data into two records: a point row with the score rounded to an integer (2.5
 * gives 2, 3.5 gives 4), and a multiplayer row that names fish and blade by id only.
 */
#include "arena/fish/FishBase.h"

#include <cmath>

FishPoint FishBase::GetFishPoint() const {
    FishPoint row;
    row.fID = Id;
    // nearbyint under the default rounding mode rounds halves to even.
    row.fPoint = static_cast<int>(std::nearbyint(Point));
    row.FishName = Name;
    return row;
}

FishBaseMultiplayer FishBase::GetFishBaseForMultiplayer() const {
    FishBaseMultiplayer m;
    m.PlayerID = Id;
    m.PlayerName = Name;
    m.Point = Point;
    m.IsBoss = IsBoss;
    m.CountryCode = CountryCode;
    m.FishID = FishData.Id;
    m.BladeID = BladeData.Id;
    return m;
}

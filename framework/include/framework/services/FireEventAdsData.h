/*
 * Plain data whose seven fields are listed again in ENGINE_JSON_FIELDS; a field added to the
 * struct must be added there too.
 */
#pragma once
// Statistics record of the dormant ads service.
#include <string>

#include "engine/Json.h"

struct FireEventAdsData {
    std::string SongACMId;
    std::string SongName;
    std::string SongUnlockType;
    std::string Connection;
    std::string Location;
    std::string Reward;
    int AccumulatedCount = 0;
};
ENGINE_JSON_FIELDS(FireEventAdsData, SongACMId, SongName, SongUnlockType, Connection, Location, Reward,
                   AccumulatedCount);

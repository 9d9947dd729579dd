/*
 * Describes one configuration document as nested plain records, with PushConfig at the root.
 * ENGINE_JSON_FIELDS names the fields of each type, so a member's name is also its JSON key and
 * renaming it changes the format. Inner types and their field lists stand before the types that
 * contain them.
 */
#pragma once
// The SDK's promotion configuration: the game's remote switches and the lists of other
// games to show. In namespace Yt, beside the game's own Location and GameConfig types.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Yt {

struct Location {
    std::string city;
    std::string country_code;
    std::string country_name;
    std::string latitude;
    std::string longitude;
    std::string province;
};
// A member added to a struct must be added to its list as well, or JSON reading and writing will
// pass it by.
ENGINE_JSON_FIELDS(Location, city, country_code, country_name, latitude, longitude, province);

struct LocationInfo {
    std::string ip;
    Location location;
};
ENGINE_JSON_FIELDS(LocationInfo, ip, location);

struct GameConfig {
    // The values here are text, even those that look like flags or numbers, so compare or convert
    // them and allow for "".
    std::string brumet_ad_flag;
    std::string config;
    std::string cash;
    std::string late_config;
    std::string level_config;
};
ENGINE_JSON_FIELDS(GameConfig, brumet_ad_flag, config, cash, late_config, level_config);

struct PushListItem {
    std::string gameIntroduce;
    std::string pushAppID;
    std::string extraData;
    std::string openPath;
    std::string icon;
    std::string gameStar;
    std::string plist;
    std::string gameName;
    std::string param;
    std::string pushImage;
    std::string extra;
    std::string id;
    std::string open;
    std::string placement;
};
ENGINE_JSON_FIELDS(PushListItem, gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param,
                   pushImage, extra, id, open, placement);

struct PushConfig {
    GameConfig gameConfig;
    std::vector<PushListItem> splashList;
    std::vector<PushListItem> moregameList;
    std::vector<PushListItem> plaquetimesList;
    std::vector<PushListItem> fungameList;
    std::vector<PushListItem> moregroupList;
    std::vector<PushListItem> hotgameList;
    std::string projectStatus;
    std::string plaqueRate;
    // From here to videoList the entries stay raw engine::Json, unlike the PushListItem lists
    // above, so code that reads them must check each entry's fields itself.
    std::vector<engine::Json> bannerList;
    std::vector<engine::Json> plaqueList;
    std::vector<engine::Json> iconList;
    std::vector<engine::Json> topList;
    std::vector<engine::Json> grouppageList;
    std::vector<engine::Json> bottomList;
    std::vector<engine::Json> videoList;
    std::string projectVer;
};
ENGINE_JSON_FIELDS(PushConfig, gameConfig, splashList, moregameList, plaquetimesList, fungameList, moregroupList,
                   hotgameList, projectStatus, plaqueRate, bannerList, plaqueList, iconList, topList, grouppageList,
                   bottomList, videoList, projectVer);

}  // namespace Yt

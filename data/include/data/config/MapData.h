/*
 * Describes a map as one record that owns its rows by value: weighted golden fish, boss appearance
 * steps and custom bot line-ups. Row types are declared before MapData because its vectors hold
 * them directly, and each is paired with its own JSON field list. Mini-game levels use a separate,
 * smaller record with the same optional shop part.
 */
#pragma once
// Catalogue record of a map and its rows.
#include <optional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/config/ShopItem.h"
#include "engine/Json.h"

struct GoldenFishData {
    std::string Id;
    float Weight = 0;
};
ENGINE_JSON_FIELDS(GoldenFishData, Id, Weight);

struct BossAppearIntervalData {
    int Time = 0;
    int Ratio = 0;
    int BossCount = 0;
    int BossChildCount = 0;
    int CoinPlus = 0;
};
ENGINE_JSON_FIELDS(BossAppearIntervalData, Time, Ratio, BossCount, BossChildCount, CoinPlus);

struct ListBotMapCustom {
    // The spelling is also the JSON field name, so it has to match the stored data.
    int Wieght = 0;
    ::ItemRate ItemRate = ::ItemRate::Normal;
    std::vector<std::string> ListBotAppear;
    std::vector<std::string> ListBladeAppear;
};
ENGINE_JSON_FIELDS(ListBotMapCustom, Wieght, ItemRate, ListBotAppear, ListBladeAppear);

struct FishLevelUpPoint {
    int KillCount = 0;
    int KillPoint = 0;
};
ENGINE_JSON_FIELDS(FishLevelUpPoint, KillCount, KillPoint);

struct MapData {
    std::string Id;
    std::string AssetId;
    std::string Title;
    std::string Message;
    std::string BossId;
    std::string BossName;
    float BossScale = 70;
    // Empty means there is no shop part at all, which differs from a default MapShopItem, whose
    // unlock type is Progression.
    std::optional<MapShopItem> ShopData;
    bool SkipBossPhase = false;
    ::MapMode MapMode = ::MapMode::Default;
    std::vector<GoldenFishData> GoldenFishList;
    std::vector<BossAppearIntervalData> BossAppearInterval;
    std::vector<ListBotMapCustom> ListCustom;
};
ENGINE_JSON_FIELDS(MapData, Id, AssetId, Title, Message, BossId, BossName, BossScale, ShopData, SkipBossPhase, MapMode,
                   GoldenFishList, BossAppearInterval, ListCustom);

namespace MapName {
// These are character pointers: compare them with a std::string such as MapData::Id, since ==
// between two pointers compares addresses.
inline constexpr const char* atlantic = "atlantic";
inline constexpr const char* endless = "endless";
inline constexpr const char* xmas = "xmas";
}  // namespace MapName

// Mini-game level: Id is "Minigame" + number + "_" + level.
struct MiniGameData {
    std::string Id;
    int MiniGameLevel = 0;
    std::string IDReward;
    ItemType ReWardType = ItemType::None;
    std::optional<MiniGameShopItem> ShopData;
};
ENGINE_JSON_FIELDS(MiniGameData, Id, MiniGameLevel, IDReward, ReWardType, ShopData);

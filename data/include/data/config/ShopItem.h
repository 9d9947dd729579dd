/*
 * Gives the shop records a common base with a name, an event and a kind, and adds per-kind unlock
 * rules and prices in the derived types. Each derived constructor fixes the kind, which callers
 * read through Type().
 */
#pragma once
// Shop parts of the catalogue records: what an item costs and which ladder offers it.
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/Json.h"

struct ShopItem {
    std::string Name;
    ::MapEvent MapEvent = ::MapEvent::Default;
    ShopItemType Type() const { return type_; }

protected:
    // Protected, so a bare ShopItem cannot be built from a kind; only derived types choose one.
    // The kind has no setter and is absent from the JSON lists, so it comes from the constructor
    // and not from stored data.
    explicit ShopItem(ShopItemType t) : type_(t) {}
    ShopItemType type_;
};

struct FishShopItem : ShopItem {
    FishShopItem() : ShopItem(ShopItemType::Fish) {}
    FishUnlockType UnlockType = FishUnlockType::Progression;
    ItemRate Rate = ItemRate::Normal;
    std::string Description;
    int ValueRequireUnlock = 0;
    std::string IAP_PackageContains;
    int FishScaleChoseFish = 100;
};
// Name and MapEvent are inherited, yet each derived type has to list them again.
ENGINE_JSON_FIELDS(FishShopItem, Name, MapEvent, UnlockType, Rate, Description, ValueRequireUnlock, IAP_PackageContains,
                   FishScaleChoseFish);

struct BladeShopItem : ShopItem {
    BladeShopItem() : ShopItem(ShopItemType::Blade) {}
    // Blades and trails start as VideoReward, while fish and maps start as Progression.
    BladeUnlockType UnlockType = BladeUnlockType::VideoReward;
    ItemRate Rate = ItemRate::Normal;
    ListSoundNameCustom CustomSound = ListSoundNameCustom::None;
    int ValueRequireUnlock = 0;
    std::string IAP_PackageContains;
};
ENGINE_JSON_FIELDS(BladeShopItem, Name, MapEvent, UnlockType, Rate, CustomSound, ValueRequireUnlock, IAP_PackageContains);

struct TrailShopItem : ShopItem {
    TrailShopItem() : ShopItem(ShopItemType::Trail) {}
    TrailUnlockType UnlockType = TrailUnlockType::VideoReward;
    ItemRate Rate = ItemRate::Normal;
    int ValueRequireUnlock = 0;
    std::string IAP_PackageContains;
};
ENGINE_JSON_FIELDS(TrailShopItem, Name, MapEvent, UnlockType, Rate, ValueRequireUnlock, IAP_PackageContains);

struct MapShopItem : ShopItem {
    MapShopItem() : ShopItem(ShopItemType::Map) {}
    MapUnlockType UnlockType = MapUnlockType::Progression;
};
ENGINE_JSON_FIELDS(MapShopItem, Name, MapEvent, UnlockType);

// Adds no unlock type or price; only the kind sets it apart from the base.
struct MiniGameShopItem : ShopItem {
    MiniGameShopItem() : ShopItem(ShopItemType::MiniGame) {}
};
ENGINE_JSON_FIELDS(MiniGameShopItem, Name, MapEvent);

#pragma once
// A store pack and the shop asset that lists them.
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "engine/Json.h"

struct PackageIAP {
    std::string PackageID;  // "com.kelvane." + product key
    ProductType Type = ProductType::Consumable;
    PackageEvent Event = PackageEvent::Normal;
    std::vector<std::string> ListFishIDItem;
    std::vector<std::string> ListBladeIDItem;
    std::vector<std::string> ListTrailIDItem;
    int AddCoin = 0;
    int AddDiamond = 0;
    int AdCount = 0;
    bool isNoAdsNewbie = false;
};
ENGINE_JSON_FIELDS(PackageIAP, PackageID, Type, Event, ListFishIDItem, ListBladeIDItem, ListTrailIDItem, AddCoin,
                   AddDiamond, AdCount, isNoAdsNewbie);

struct GameShopConfig {
    std::vector<PackageIAP> ListPackageIAP;

    // The first pack with the id, or none.
    PackageIAP* GetPackageIAP(const std::string& id) {
        for (auto& p : ListPackageIAP)
            if (p.PackageID == id) return &p;
        return nullptr;
    }
};
ENGINE_JSON_FIELDS(GameShopConfig, ListPackageIAP);

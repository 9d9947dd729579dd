#pragma once
// Art lookups: catalogue ids to art records. A template or picture field holds an art
// descriptor "shape:colour[:colour...]" that the drawing layer turns into sprites.
#include <string>
#include <vector>

#include "engine/Json.h"

struct FishAsset {
    std::string Id, Body, Head, Img, Icon;
};
ENGINE_JSON_FIELDS(FishAsset, Id, Body, Head, Img, Icon);

struct BladeAsset {
    std::string Id, Lv1, Lv2, Lv3, Img;
    // The template of level 1, 2 or 3; none for any other level.
    const std::string* GetSpriteByLevel(int level) const {
        switch (level) {
            case 1: return &Lv1;
            case 2: return &Lv2;
            case 3: return &Lv3;
            default: return nullptr;
        }
    }
};
ENGINE_JSON_FIELDS(BladeAsset, Id, Lv1, Lv2, Lv3, Img);

struct TrailAsset {
    std::string Id, Trail, Img;
};
ENGINE_JSON_FIELDS(TrailAsset, Id, Trail, Img);

struct MapAsset {
    std::string Id, EvnCover, EnvPrefab, Img;
};
ENGINE_JSON_FIELDS(MapAsset, Id, EvnCover, EnvPrefab, Img);

struct MiniFishAsset {
    std::string Id, FishBody, FishImg;
};
ENGINE_JSON_FIELDS(MiniFishAsset, Id, FishBody, FishImg);

struct MinigameAsset {
    std::string Id, Img;
};
ENGINE_JSON_FIELDS(MinigameAsset, Id, Img);

struct GoldenFishAsset {
    std::string Id, FishBody;
    // The booster the player's blade takes from it: None 0, Immortal10s 1,
    // X2SpeedAndEnergy10s 2, IncreaseBlade50Percent10s 3.
    int Booster = 0;
};
ENGINE_JSON_FIELDS(GoldenFishAsset, Id, FishBody, Booster);

struct ItemChrismasAsset {
    std::string Id, ItemImage;
};
ENGINE_JSON_FIELDS(ItemChrismasAsset, Id, ItemImage);

struct CoinAsset {
    std::string Id, Img;
};
ENGINE_JSON_FIELDS(CoinAsset, Id, Img);

struct FishAssetsConfig {
    std::vector<FishAsset> FishAssets;
    std::vector<FishAsset> BossAssets;
    std::vector<BladeAsset> BladeAssets;
    std::vector<MapAsset> MapAssets;
    std::vector<MiniFishAsset> MiniFishAssets;
    std::vector<TrailAsset> TrailAssets;
    std::vector<MinigameAsset> MiniGameAssets;
    std::vector<GoldenFishAsset> GoldenFishAssets;
    std::vector<ItemChrismasAsset> ItemChrismasAssets;
    std::vector<CoinAsset> CoinAssets;

    // The first record of the list whose Id equals the id, or none.
    const FishAsset* FindFishAssetById(const std::string& id) const { return Find(FishAssets, id); }
    const FishAsset* FindBossAssetById(const std::string& id) const { return Find(BossAssets, id); }
    const BladeAsset* FindBladeAssetById(const std::string& id) const { return Find(BladeAssets, id); }
    const MapAsset* FindMapAssetById(const std::string& id) const { return Find(MapAssets, id); }
    const TrailAsset* FindTrailAssetById(const std::string& id) const { return Find(TrailAssets, id); }
    const GoldenFishAsset* FindGoldenFishAssetById(const std::string& id) const { return Find(GoldenFishAssets, id); }
    const ItemChrismasAsset* FindItemAssetById(const std::string& id) const { return Find(ItemChrismasAssets, id); }
    const CoinAsset* FindCoinAssetById(const std::string& id) const { return Find(CoinAssets, id); }
    const MiniFishAsset* FindMiniFishAssetFromId(const std::string& id) const { return Find(MiniFishAssets, id); }
    // Every mini-game step shows the same picture: the first record, whatever the id
    // (none when the list is empty).
    const MinigameAsset* FindMiniGameAssetById(const std::string&) const {
        return MiniGameAssets.empty() ? nullptr : &MiniGameAssets.front();
    }

private:
    template <class T>
    static const T* Find(const std::vector<T>& list, const std::string& id) {
        for (const auto& r : list)
            if (r.Id == id) return &r;
        return nullptr;
    }
};
ENGINE_JSON_FIELDS(FishAssetsConfig, FishAssets, BossAssets, BladeAssets, MapAssets, MiniFishAssets, TrailAssets,
                   MiniGameAssets, GoldenFishAssets, ItemChrismasAssets, CoinAssets);

// A country flag picture, named by its country code.
struct FlagSprite {
    std::string name;
    std::string art;
};
ENGINE_JSON_FIELDS(FlagSprite, name, art);

struct FlagAssetConfig {
    std::vector<FlagSprite> FlagSprites;

    // The picture named countryCode, else the one named defaultCountry, else none.
    const FlagSprite* GetSpriteByCountryCode(const std::string& countryCode, const std::string& defaultCountry) const {
        for (const auto& f : FlagSprites)
            if (f.name == countryCode) return &f;
        for (const auto& f : FlagSprites)
            if (f.name == defaultCountry) return &f;
        return nullptr;
    }
    // The name of a uniformly random flag; empty when there are none.
    std::string GetRandomCountryCode() const;
};
ENGINE_JSON_FIELDS(FlagAssetConfig, FlagSprites);

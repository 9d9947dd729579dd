#pragma once
// The catalogue: every fish, boss, blade, trail, map, mini-game level and pass row, and
// the lookups. Fish, boss, blade and trail getters hand out copies without the shop part;
// the shop-side getters hand out the catalogue entries themselves.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/config/BladeData.h"
#include "data/config/EventItemData.h"
#include "data/config/FishData.h"
#include "data/config/MapData.h"
#include "engine/Json.h"

class FishDataConfig {
public:
    // Id maps (indices into the lists), built by the China-edition pass.
    std::unordered_map<std::string, std::size_t> xmasEventItemDataDic;
    std::unordered_map<std::string, std::size_t> fishDataDic;
    std::unordered_map<std::string, std::size_t> bladeDataDic;
    std::unordered_map<std::string, std::size_t> trailDataDic;

    std::vector<FishData> FishDatas;
    std::vector<FishData> BossDatas;
    std::vector<BladeData> BladeDatas;
    std::vector<MapData> MapDatas;
    FishData CloneSmallBoss;
    std::vector<MiniFishData> MiniFishDatas;
    std::vector<TrailData> TrailDatas;
    std::vector<ChrismasEventItemData> ChrismasEventItemDatas;
    std::vector<MiniGameData> MiniGameDatas;
    std::vector<MidAutumnEventItemData> MidAutumnItemDatas;
    std::vector<XmasEventItemData> XmasItemDatas;

    std::optional<FishData> GetFishById(const std::string& id) const;
    FishData* GetFishShopById(const std::string& id);
    const FishData* GetFishShopById(const std::string& id) const;
    int GetFishIndexById(const std::string& id) const;
    // Clones of the first or a random entry; none when the list is empty.
    std::optional<FishData> GetDefaultFish() const;
    std::optional<FishData> RandomFish() const;
    std::vector<std::string> GetFishTutorial() const;
    std::optional<FishData> GetBossById(const std::string& id) const;
    std::optional<FishData> RandomBoss() const;

    std::optional<BladeData> GetBladeById(const std::string& id) const;
    BladeData* GetBladeShopById(const std::string& id);
    const BladeData* GetBladeShopById(const std::string& id) const;
    int GetBladeIndexById(const std::string& id) const;
    std::optional<BladeData> GetDefaultBlade() const;
    std::optional<BladeData> RandomBlade() const;
    // A random blade other than the first; the only blade when there is one.
    std::optional<BladeData> RandomBaldeIntutorial() const;

    std::optional<TrailData> GetTrailById(const std::string& id) const;
    TrailData* GetTrailShopById(const std::string& id);
    const TrailData* GetTrailShopById(const std::string& id) const;
    int GetTrailIndexById(const std::string& id) const;
    std::optional<TrailData> GetDefaultTrail() const;
    std::optional<TrailData> RandomTrail() const;

    // The entry itself; an unknown id logs "Didn't found this map, id: " + id and answers
    // the first entry (none only when the list is empty).
    MapData* GetMapById(const std::string& id);
    MiniGameData* GetMiniGameById(const std::string& id);
    MiniFishData* GetMiniFishById(const std::string& id);
    MiniFishData* GetMiniFishRandom();
    ChrismasEventItemData* FindItemDatasByID(const std::string& id);

    bool CheckInitFishDataDic() const { return dicsBuilt_; }
    // A Christmas pass row: whether it may be claimed now; adTip tells whether the row is
    // ad-gated and adTxt carries "{ads}/{needed}". An unknown id answers false.
    bool CheckCanUnlockItem_Advance(const std::string& id, int bpAdCount, bool& adTip, std::string& adTxt) const;
    // Serialises the fish, blade and trail lists (an editor tool).
    std::string CopyToJson() const;

    // China-edition pass: prices and video counts by rarity, pass-row ad counts, id maps.
    void Qm_InitFishDataConfig();
    void Qm_InitXmasItemData();
    void Qm_InitFishData();

    // Checks the lists after a load; every problem is logged with the file and entry.
    // False when the catalogue cannot serve a new player (an empty fish, blade, trail or map list).
    bool Validate(const std::string& source) const;

private:
    bool dicsBuilt_ = false;
};
ENGINE_JSON_FIELDS(FishDataConfig, FishDatas, BossDatas, BladeDatas, MapDatas, CloneSmallBoss, MiniFishDatas, TrailDatas,
                   ChrismasEventItemDatas, MiniGameDatas, MidAutumnItemDatas, XmasItemDatas);

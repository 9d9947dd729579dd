/*
 * Serves the catalogue of fish, bosses, blades, trails, maps and event items by id, by position or
 * at random. Getters that return an optional hand out clones; those that return a pointer reach
 * into the lists, so edits through them change the catalogue and growing a list can leave them
 * dangling. Once the lists are filled, Qm_InitFishDataConfig rewrites unlock prices, computes ad
 * thresholds and builds the id dictionaries, and CheckCanUnlockItem_Advance depends on that.
 * Validate reports problems without changing anything.
 */
#include "data/config/FishDataConfig.h"

#include <set>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Searches from the front, so the first of several equal ids wins. The -1 for an unknown id is
// turned into an empty result or a fallback by the callers.
template <class T>
int IndexOf(const std::vector<T>& list, const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Id == id) return static_cast<int>(i);
    return -1;
}

// Takes any index, including the -1 from IndexOf and RandomIndex, and answers nullopt when it is
// out of range, so the getters need no check of their own.
template <class T>
auto CloneAt(const std::vector<T>& list, int index) -> std::optional<decltype(list[0].Clone())> {
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)].Clone();
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
    if (list.empty()) return -1;
    return engine::Random::Global().Range(0, static_cast<int>(list.size()));
}

// Price or video count by rarity and unlock kind; -1 keeps the designer's value.
int QmPrice(ItemRate rate, bool video, bool iap, bool coin, bool diamond) {
    // At most one flag is set, because ApplyQmPrice derives all four from a single UnlockType. A
    // Rare item for coins costs 1500 and a Legend one 1000, while a Normal item for diamonds gives
    // -1.
    switch (rate) {
        case ItemRate::Normal:
            if (video) return 1;
            if (coin) return 500;
            return -1;
        case ItemRate::Rare:
            if (video) return 3;
            if (iap || diamond) return 150;
            if (coin) return 1500;
            return -1;
        case ItemRate::Legend:
            if (video) return 2;
            if (iap || diamond) return 100;
            if (coin) return 1000;
            return -1;
    }
    return -1;
}

// Kind is a parameter of its own because fish and blades have separate unlock enums that share
// these enumerator names.
template <class Shop, class Kind>
void ApplyQmPrice(Shop& shop) {
    int v = QmPrice(shop.Rate, shop.UnlockType == Kind::VideoReward, shop.UnlockType == Kind::IAP,
                    shop.UnlockType == Kind::Coin, shop.UnlockType == Kind::Diamond);
    if (v >= 0) shop.ValueRequireUnlock = v;
}

}  // namespace

const char* MapEventName(MapEvent e) {
    switch (e) {
        case MapEvent::Default: return "Default";
        case MapEvent::Christmax: return "Christmax";
        case MapEvent::Hidden: return "Hidden";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a number.
    return "Unknown";
}

std::optional<FishData> FishDataConfig::GetFishById(const std::string& id) const {
    return CloneAt(FishDatas, IndexOf(FishDatas, id));
}
FishData* FishDataConfig::GetFishShopById(const std::string& id) {
    int i = IndexOf(FishDatas, id);
    return i < 0 ? nullptr : &FishDatas[static_cast<std::size_t>(i)];
}
const FishData* FishDataConfig::GetFishShopById(const std::string& id) const {
    // The non-const overload only searches, so the cast leads to no change, and the result becomes
    // const again on return.
    return const_cast<FishDataConfig*>(this)->GetFishShopById(id);
}
int FishDataConfig::GetFishIndexById(const std::string& id) const { return IndexOf(FishDatas, id); }
std::optional<FishData> FishDataConfig::GetDefaultFish() const { return CloneAt(FishDatas, 0); }
std::optional<FishData> FishDataConfig::RandomFish() const { return CloneAt(FishDatas, RandomIndex(FishDatas)); }

std::vector<std::string> FishDataConfig::GetFishTutorial() const {
    std::vector<std::string> ids;
    // Takes the first eight fish in catalogue order, or all of them when there are fewer, so
    // reordering FishDatas changes this set.
    for (std::size_t i = 0; i < FishDatas.size() && i < 8; ++i) ids.push_back(FishDatas[i].Id);
    return ids;
}

std::optional<FishData> FishDataConfig::GetBossById(const std::string& id) const {
    return CloneAt(BossDatas, IndexOf(BossDatas, id));
}
std::optional<FishData> FishDataConfig::RandomBoss() const { return CloneAt(BossDatas, RandomIndex(BossDatas)); }

std::optional<BladeData> FishDataConfig::GetBladeById(const std::string& id) const {
    return CloneAt(BladeDatas, IndexOf(BladeDatas, id));
}
BladeData* FishDataConfig::GetBladeShopById(const std::string& id) {
    int i = IndexOf(BladeDatas, id);
    return i < 0 ? nullptr : &BladeDatas[static_cast<std::size_t>(i)];
}
const BladeData* FishDataConfig::GetBladeShopById(const std::string& id) const {
    return const_cast<FishDataConfig*>(this)->GetBladeShopById(id);
}
int FishDataConfig::GetBladeIndexById(const std::string& id) const { return IndexOf(BladeDatas, id); }
std::optional<BladeData> FishDataConfig::GetDefaultBlade() const { return CloneAt(BladeDatas, 0); }
std::optional<BladeData> FishDataConfig::RandomBlade() const { return CloneAt(BladeDatas, RandomIndex(BladeDatas)); }
std::optional<BladeData> FishDataConfig::RandomBaldeIntutorial() const {
    // The draw leaves out index 0, the default blade, and so needs a second entry. With one blade
    // the default is returned, and with none nullopt.
    if (BladeDatas.size() < 2) {
        engine::log::Error("RandomBaldeIntutorial:: the catalogue needs two blades, has {}", BladeDatas.size());
        return CloneAt(BladeDatas, 0);
    }
    // The upper bound is exclusive: with 5 blades the index runs from 1 to 4.
    return CloneAt(BladeDatas, engine::Random::Global().Range(1, static_cast<int>(BladeDatas.size())));
}

std::optional<TrailData> FishDataConfig::GetTrailById(const std::string& id) const {
    return CloneAt(TrailDatas, IndexOf(TrailDatas, id));
}
TrailData* FishDataConfig::GetTrailShopById(const std::string& id) {
    int i = IndexOf(TrailDatas, id);
    return i < 0 ? nullptr : &TrailDatas[static_cast<std::size_t>(i)];
}
const TrailData* FishDataConfig::GetTrailShopById(const std::string& id) const {
    return const_cast<FishDataConfig*>(this)->GetTrailShopById(id);
}
int FishDataConfig::GetTrailIndexById(const std::string& id) const { return IndexOf(TrailDatas, id); }
std::optional<TrailData> FishDataConfig::GetDefaultTrail() const { return CloneAt(TrailDatas, 0); }
std::optional<TrailData> FishDataConfig::RandomTrail() const { return CloneAt(TrailDatas, RandomIndex(TrailDatas)); }

MapData* FishDataConfig::GetMapById(const std::string& id) {
    int i = IndexOf(MapDatas, id);
    if (i >= 0) return &MapDatas[static_cast<std::size_t>(i)];
    engine::log::Error("Didn't found this map, id: {}", id);
    // An unknown id falls back to the first map, so null comes only from an empty list. A caller
    // that must know whether the id matched has to compare the Id of the result.
    return MapDatas.empty() ? nullptr : &MapDatas.front();
}

MiniGameData* FishDataConfig::GetMiniGameById(const std::string& id) {
    int i = IndexOf(MiniGameDatas, id);
    if (i >= 0) return &MiniGameDatas[static_cast<std::size_t>(i)];
    engine::log::Error("Didn't found this map, id: {}", id);
    return MiniGameDatas.empty() ? nullptr : &MiniGameDatas.front();
}

MiniFishData* FishDataConfig::GetMiniFishById(const std::string& id) {
    int i = IndexOf(MiniFishDatas, id);
    return i < 0 ? nullptr : &MiniFishDatas[static_cast<std::size_t>(i)];
}

MiniFishData* FishDataConfig::GetMiniFishRandom() {
    int i = RandomIndex(MiniFishDatas);
    return i < 0 ? nullptr : &MiniFishDatas[static_cast<std::size_t>(i)];
}

ChrismasEventItemData* FishDataConfig::FindItemDatasByID(const std::string& id) {
    int i = IndexOf(ChrismasEventItemDatas, id);
    return i < 0 ? nullptr : &ChrismasEventItemDatas[static_cast<std::size_t>(i)];
}

// adTip tells whether the row depends on watched ads. adTxt is written only in that case and
// otherwise keeps what the caller had in it.
bool FishDataConfig::CheckCanUnlockItem_Advance(const std::string& id, int bpAdCount, bool& adTip,
                                                std::string& adTxt) const {
    auto it = xmasEventItemDataDic.find(id);
    // The dictionary stores positions, so one that now lies past the end of the list is treated
    // like an unknown id.
    if (it == xmasEventItemDataDic.end() || it->second >= XmasItemDatas.size()) {
        engine::log::Error("CheckCanUnlockItem_Advance:: no pass row with id '{}'", id);
        adTip = false;
        return false;
    }
    const auto& req = XmasItemDatas[it->second].requireUnlock;
    // These are the same kinds and amounts that raise the total in Qm_InitXmasItemData. Change
    // both together, or a row may wait for ads it never added to the total.
    bool gated = req.ItemType == ItemType::Fish || req.ItemType == ItemType::Blade ||
                 (req.ItemType == ItemType::Coin && (req.BonusCoin == 500 || req.BonusCoin == 1000)) ||
                 (req.ItemType == ItemType::Diamond && req.BonusDiamond == 200);
    adTip = gated;
    if (!gated) return true;
    // With 2 ads watched and a threshold of 6 the text is "2/6" and the row stays locked.
    adTxt = std::to_string(bpAdCount) + "/" + std::to_string(req.unlockAdCount);
    return bpAdCount >= req.unlockAdCount;
}

std::string FishDataConfig::CopyToJson() const {
    // Only these three lists go into the text; bosses, maps and event items are left out.
    engine::json::Json j = engine::json::Json::object();
    j["FishDatas"] = FishDatas;
    j["BladeDatas"] = BladeDatas;
    j["TrailDatas"] = TrailDatas;
    std::string text = j.dump();
    engine::log::Info("CopyToJson:: {}", text);
    return text;
}

void FishDataConfig::Qm_InitFishDataConfig() {
    // Neither step reads what the other writes, so their order is free.
    Qm_InitXmasItemData();
    Qm_InitFishData();
}

void FishDataConfig::Qm_InitXmasItemData() {
    // A running total over the rows in list order, so each threshold includes those before it.
    // Rows that are not free and hold a fish, 500 coins and 200 diamonds get 3, 4 and 7.
    // Reordering the rows changes their thresholds.
    int count = 0;
    for (auto& row : XmasItemDatas) {
        auto& req = row.requireUnlock;
        // Free rows need no ads and leave the total as it is.
        if (row.TicketType == XmasItemType::Free) {
            req.unlockAdCount = 0;
            continue;
        }
        switch (req.ItemType) {
            case ItemType::Fish:
            case ItemType::Blade: count += 3; break;
            // Other amounts add nothing and the row is given the total so far, which the unlock
            // check does not look at for them.
            case ItemType::Coin: count += req.BonusCoin == 1000 ? 2 : req.BonusCoin == 500 ? 1 : 0; break;
            case ItemType::Diamond: count += req.BonusDiamond == 200 ? 3 : 0; break;
            // This continue belongs to the for loop: it skips the assignment after the switch,
            // which would replace the 0 with the running total.
            default: req.unlockAdCount = 0; continue;
        }
        req.unlockAdCount = count;
    }
    xmasEventItemDataDic.clear();
    // emplace keeps the first row for a repeated id, in line with IndexOf.
    for (std::size_t i = 0; i < XmasItemDatas.size(); ++i) xmasEventItemDataDic.emplace(XmasItemDatas[i].Id, i);
}

void FishDataConfig::Qm_InitFishData() {
    // Since emplace does not replace existing keys, a second run without clearing would keep old
    // positions. The positions hold only while the lists keep their order.
    fishDataDic.clear();
    bladeDataDic.clear();
    trailDataDic.clear();
    for (std::size_t i = 0; i < FishDatas.size(); ++i) {
        // Fish without shop data stay without it. The types are spelled out because Kind cannot be
        // deduced from the argument.
        if (FishDatas[i].ShopData) ApplyQmPrice<FishShopItem, FishUnlockType>(*FishDatas[i].ShopData);
        fishDataDic.emplace(FishDatas[i].Id, i);
    }
    for (std::size_t i = 0; i < BladeDatas.size(); ++i) {
        if (BladeDatas[i].ShopData) ApplyQmPrice<BladeShopItem, BladeUnlockType>(*BladeDatas[i].ShopData);
        bladeDataDic.emplace(BladeDatas[i].Id, i);
    }
    for (std::size_t i = 0; i < TrailDatas.size(); ++i) {
        auto& t = TrailDatas[i];
        // Unlike fish and blades, every trail ends up with shop data, and the three values below
        // replace whatever the catalogue gave: one video at Normal rarity.
        if (!t.ShopData) t.ShopData.emplace();
        t.ShopData->UnlockType = TrailUnlockType::VideoReward;
        t.ShopData->Rate = ItemRate::Normal;
        t.ShopData->ValueRequireUnlock = 1;
        trailDataDic.emplace(t.Id, i);
    }
    dicsBuilt_ = true;
}

namespace {
// Findings are only logged and leave ok untouched, so they do not make Validate fail. Empty ids
// enter the set too, so a second empty one is reported both as empty and as repeated.
template <class T>
void CheckIds(const std::vector<T>& list, const char* listName, const std::string& source, bool& ok) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Id.empty()) engine::log::Error("{}: {}[{}] has an empty Id", source, listName, i);
        if (!seen.insert(list[i].Id).second)
            engine::log::Error("{}: {}[{}] repeats the id '{}'; lookups answer the first", source, listName, i,
                               list[i].Id);
    }
    (void)ok;
}
}  // namespace

// The result is false only when the fish, blade, trail or map list is empty; all other findings
// are logged and leave it true.
bool FishDataConfig::Validate(const std::string& source) const {
    bool ok = true;
    // Clears ok without returning, so one run reports every empty list among the four.
    auto requireList = [&](bool empty, const char* name) {
        if (empty) {
            engine::log::Error("{}: {} is empty; the catalogue needs at least one entry", source, name);
            ok = false;
        }
    };
    requireList(FishDatas.empty(), "FishDatas");
    requireList(BladeDatas.empty(), "BladeDatas");
    requireList(TrailDatas.empty(), "TrailDatas");
    requireList(MapDatas.empty(), "MapDatas");
    // Not a failure, since RandomBaldeIntutorial falls back to the first blade.
    if (BladeDatas.size() < 2)
        engine::log::Error("{}: BladeDatas holds {} blade(s); the tutorial draw needs two", source, BladeDatas.size());
    CheckIds(FishDatas, "FishDatas", source, ok);
    CheckIds(BossDatas, "BossDatas", source, ok);
    CheckIds(BladeDatas, "BladeDatas", source, ok);
    CheckIds(TrailDatas, "TrailDatas", source, ok);
    CheckIds(MapDatas, "MapDatas", source, ok);
    CheckIds(XmasItemDatas, "XmasItemDatas", source, ok);
    for (std::size_t i = 0; i < MapDatas.size(); ++i) {
        const auto& m = MapDatas[i];
        // An empty BossId is accepted without a message; only a name that BossDatas does not hold
        // is reported.
        if (!m.BossId.empty() && IndexOf(BossDatas, m.BossId) < 0)
            engine::log::Error("{}: MapDatas[{}] '{}' names the boss '{}', which BossDatas lacks", source, i, m.Id,
                               m.BossId);
    }
    return ok;
}

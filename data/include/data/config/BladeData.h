#pragma once
// Catalogue records of blades and trails.
#include <memory>
#include <optional>
#include <string>

#include "data/config/CatalogueEnums.h"
#include "data/config/ShopItem.h"
#include "data/config/SkillEnum.h"
#include "engine/Json.h"

struct SkillBlade {
    SkillsBladeEnum skill = SkillsBladeEnum::None;
    float activeTime = 0;
    float cooldownTime = 0;
};
ENGINE_JSON_FIELDS(SkillBlade, skill, activeTime, cooldownTime);

// A blade's skill settings are one object shared by the catalogue entry and its clones.
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<SkillBlade>> {
    template <class J>
    static void to_json(J& j, const std::shared_ptr<SkillBlade>& p) {
        if (p) j = *p;
        else j = nullptr;
    }
    template <class J>
    static void from_json(const J& j, std::shared_ptr<SkillBlade>& p) {
        if (j.is_null()) {
            p.reset();
            return;
        }
        auto v = std::make_shared<SkillBlade>();
        ::from_json(j, *v);
        p = std::move(v);
    }
};
}  // namespace nlohmann

struct BladeData {
    std::string Id;
    std::string AssetId;
    UnlockType UnlockBy = UnlockType::None;
    std::shared_ptr<SkillBlade> skillInfo;
    std::optional<BladeShopItem> ShopData;

    // Id, art and the same skill settings object; no shop part.
    BladeData Clone() const {
        BladeData c;
        c.Id = Id;
        c.AssetId = AssetId;
        c.skillInfo = skillInfo;
        return c;
    }
};
ENGINE_JSON_FIELDS(BladeData, Id, AssetId, UnlockBy, skillInfo, ShopData);

struct TrailData {
    std::string Id;
    std::string AssetId;
    UnlockType UnlockBy = UnlockType::None;
    std::optional<TrailShopItem> ShopData;

    TrailData Clone() const {
        TrailData c;
        c.Id = Id;
        c.AssetId = AssetId;
        return c;
    }
};
ENGINE_JSON_FIELDS(TrailData, Id, AssetId, UnlockBy, ShopData);

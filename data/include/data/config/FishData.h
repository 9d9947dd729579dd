#pragma once
// Catalogue record of a fish (also bosses and the small-boss clone).
#include <optional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/config/ShopItem.h"
#include "data/config/SkillEnum.h"
#include "engine/Json.h"

struct FishData {
    std::string Id;
    std::string AssetId;
    UnlockType UnlockBy = UnlockType::None;
    int NumberFragment = 0;
    float MoveSpeed = 0;
    float RushSpeed = 0;
    int MaxEnergy = 0;
    std::vector<SkillEnum> Skills;
    std::optional<FishShopItem> ShopData;

    // The match copy: id, art, speeds, energy and its own skill list; no shop part.
    FishData Clone() const {
        FishData c;
        c.Id = Id;
        c.AssetId = AssetId;
        c.MoveSpeed = MoveSpeed;
        c.RushSpeed = RushSpeed;
        c.MaxEnergy = MaxEnergy;
        c.Skills = Skills;
        return c;
    }
};
ENGINE_JSON_FIELDS(FishData, Id, AssetId, UnlockBy, NumberFragment, MoveSpeed, RushSpeed, MaxEnergy, Skills, ShopData);

// Companion fish of the endless mode.
struct MiniFishData {
    std::string Id;
    std::string Name;
    std::vector<std::string> ListBonusDescriptionSkills;
    std::vector<SkillEnum> ListBonusSkills;
};
ENGINE_JSON_FIELDS(MiniFishData, Id, Name, ListBonusDescriptionSkills, ListBonusSkills);

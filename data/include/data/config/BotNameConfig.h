#pragma once
// Bot display names by country and the per-match draw of 20 of them.
#include <string>
#include <vector>

#include "engine/Json.h"

struct BotName {
    std::string Country;
    std::vector<std::string> NameList;
};
ENGINE_JSON_FIELDS(BotName, Country, NameList);

struct NameInfo {
    std::string Name;
    std::string Country;
};
ENGINE_JSON_FIELDS(NameInfo, Name, Country);

struct BotNameConfig {
    std::vector<BotName> BotNameList;
    std::vector<std::string> BossNameList;
    std::vector<NameInfo> botNameList;  // the current draw

    // A new draw of 20 names, two per country pick, never the same name twice. The argument
    // is not used. A country list too short to give two new names gives what it has left.
    void RandomNewBotName(const std::string& playerCountry);
    // Copies of the draw's entries 0, 2, 4, ...
    std::vector<NameInfo> GetDistinctBotName() const;
    // Copies of the first totalBot entries (fewer when the draw is shorter).
    std::vector<NameInfo> GetDistinctBotName(int totalBot) const;
    std::vector<NameInfo>& GetBotNames() { return botNameList; }
};
ENGINE_JSON_FIELDS(BotNameConfig, BotNameList, BossNameList);

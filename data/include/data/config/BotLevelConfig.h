#pragma once
// Bot AI levels and the per-match draw of the bots' fish, blades and companion fish.
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "engine/Json.h"

struct BotLevelBase {
    std::string Level;
    float IntervalMin = 0;
    float IntervalMax = 0;
    float IntervalScan = 0;
    float Range = 0;
    TargetEnum TargetFirst = TargetEnum::Fish;
    float PercentSwitchTarget = 0;
    bool CanActiveRush = false;
    float RushRate = 0;
};
ENGINE_JSON_FIELDS(BotLevelBase, Level, IntervalMin, IntervalMax, IntervalScan, Range, TargetFirst, PercentSwitchTarget,
                   CanActiveRush, RushRate);

struct BotAppearInfo {
    std::string Id;
    int Session = 0;
    int Ratio = 0;
    int ProgressionLevel = 0;
};
ENGINE_JSON_FIELDS(BotAppearInfo, Id, Session, Ratio, ProgressionLevel);

struct BotMiniFishInfo {
    int NumberMinifish = 0;
    float PercentMinifish = 0;
};
ENGINE_JSON_FIELDS(BotMiniFishInfo, NumberMinifish, PercentMinifish);

class FishDataConfig;
struct FishAssetsConfig;

struct BotLevelConfig {
    std::vector<BotLevelBase> BotLevels;
    std::vector<BotLevelBase> BossLevels;
    std::vector<BotAppearInfo> BotAppears;
    std::vector<BotMiniFishInfo> BotMinifishs;
    std::vector<std::string> botList;
    std::vector<std::string> botLockedList;
    std::vector<std::string> bladeList;
    std::vector<std::string> bladeLegendList;

    std::vector<std::string>& BotList() { return botList; }
    std::vector<std::string>& BotLockedList() { return botLockedList; }
    std::vector<std::string>& BotBladeList() { return bladeList; }

    // Draws the match's bot fish, blades, legend blades and one locked fish. Reads the saved
    // ladder index and ownership through the data service and the catalogues of the config owner.
    void RandomBotAppear(int userPlayedCount);
    // The same draw with its inputs given.
    void RandomBotAppear(int userPlayedCount, int currentIndexProgression, const FishDataConfig& fish,
                         const FishAssetsConfig& art, const std::vector<std::string>& lockedFishIds);

    // A uniformly random entry; empty text (and a logged error) when the list is empty.
    std::string RandomBotId() const;
    std::string RandomBladeId() const;
    std::string RandomBladeLegendId() const;
    // A uniformly random entry of botLockedList, or "".
    std::string RandomFishIdLocked() const;
    // Number of companion fish of a bot, by the percentage rows.
    int NumberOfMinifishByPercent() const;
    int NumberOfMinifishByRoll(float roll) const;
};
ENGINE_JSON_FIELDS(BotLevelConfig, BotLevels, BossLevels, BotAppears, BotMinifishs);

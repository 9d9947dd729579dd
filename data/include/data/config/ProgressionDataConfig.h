/*
 * Defines two ladder shapes: an asset that wraps its rows in a nested Data record, and a flat
 * event document. Both keep an ordered list apart from a loop list, but they use distinct row
 * types with the same fields, so rows cannot be assigned from one to the other.
 */
#pragma once
// Ladder records: the main ladder's data asset and the event ladder document.
#include <string>
#include <vector>

#include "engine/Json.h"

// Member order matters: the default loop rows below are brace-initialised by position, so {"-1",
// "", "fish", 30, -1, 0} sets fragmentRequire to 30 and coinPlus to -1.
struct ProgressUnlockInOrder {
    std::string level;
    std::string id;
    std::string type;
    int fragmentRequire = 0;
    int coinPlus = 0;
    int coinProgression = 0;
};
ENGINE_JSON_FIELDS(ProgressUnlockInOrder, level, id, type, fragmentRequire, coinPlus, coinProgression);

struct ProgressUnlockItem {
    std::string level;
    std::string id;
    std::string type;
    int fragmentRequire = 0;
    int coinPlus = 0;
    int coinProgression = 0;
};
ENGINE_JSON_FIELDS(ProgressUnlockItem, level, id, type, fragmentRequire, coinPlus, coinProgression);

struct ProgressionDataConfig {
    struct ProgressionData {
        std::vector<ProgressUnlockInOrder> ListProgressUnlockInOrder;
        int FragmentRequirePlusForCollected = 5;
        std::vector<ProgressUnlockInOrder> ListProgressLoop{
            {"-1", "", "fish", 30, -1, 0},
            {"-1", "", "blade", 30, -1, 0},
        };
    };
    ProgressionData Data;

    // Rewrites each ordered row's level as "position - id - type" (one-based).
    void UpdateLevel() {
        // Replaces whatever level held before, so it must run again after rows are reordered. A
        // first row with id "a" and type "fish" becomes "1 - a - fish"; loop rows keep their "-1".
        for (std::size_t i = 0; i < Data.ListProgressUnlockInOrder.size(); ++i) {
            auto& r = Data.ListProgressUnlockInOrder[i];
            r.level = std::to_string(i + 1) + " - " + r.id + " - " + r.type;
        }
    }
};
ENGINE_JSON_FIELDS(ProgressionDataConfig::ProgressionData, ListProgressUnlockInOrder, FragmentRequirePlusForCollected,
                   ListProgressLoop);
ENGINE_JSON_FIELDS(ProgressionDataConfig, Data);

// The JSON document of an event ladder ("configs/progressionmap_" + event name).
struct ProgressionMap {
    std::vector<ProgressUnlockItem> ListProgressUnlockInOrder;
    std::vector<ProgressUnlockItem> ListProgressLoop;
    // Starts at 0, whereas the asset's field of the same name starts at 5.
    int FragmentRequirePlusForCollected = 0;
    int minLevelCoin = 5;
    int stepLevelCoin = 4;
    int coinPlusLoop = 100;
};
ENGINE_JSON_FIELDS(ProgressionMap, ListProgressUnlockInOrder, ListProgressLoop, FragmentRequirePlusForCollected,
                   minLevelCoin, stepLevelCoin, coinPlusLoop);

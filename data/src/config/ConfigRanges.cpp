/*
 * Applies a minimum of zero to chosen configuration numbers, with one KeepRanges overload for each
 * configuration type. Each number goes to KeepAtLeast together with the source and a path that
 * names its exact place.
 */
#include "data/config/ConfigRanges.h"

#include <string>

#include "engine/JsonRange.h"

namespace {
using engine::json::KeepAtLeast;

// Builds paths such as "BotLevels[2].Range".
std::string At(const char* list, std::size_t i, const char* field) {
    return std::string(list) + "[" + std::to_string(i) + "]." + field;
}

// Works for any row type with a fragmentRequire member, so ordered and looping steps can share it.
template <class Row>
void KeepFragments(std::vector<Row>& rows, const char* list, std::string_view source) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        KeepAtLeast(rows[i].fragmentRequire, 0, source, At(list, i, "fragmentRequire"));
}
}  // namespace

void KeepRanges(GamePlayConfig& config, std::string_view source) {
    KeepAtLeast(config.ComboInfo.ComboDuration, 0.0f, source, "ComboInfo.ComboDuration");
    auto& points = config.ComboInfo.PointPerCombo;
    for (std::size_t i = 0; i < points.size(); ++i)
        KeepAtLeast(points[i], 0, source, "ComboInfo.PointPerCombo[" + std::to_string(i) + "]");
}

void KeepRanges(BotLevelConfig& config, std::string_view source) {
    // Both lists have the same type, so one loop serves them through pointers, and the address
    // tells which name goes into the path.
    for (auto* list : {&config.BotLevels, &config.BossLevels}) {
        const char* name = list == &config.BotLevels ? "BotLevels" : "BossLevels";
        for (std::size_t i = 0; i < list->size(); ++i) {
            KeepAtLeast((*list)[i].Range, 0.0f, source, At(name, i, "Range"));
            KeepAtLeast((*list)[i].RushRate, 0.0f, source, At(name, i, "RushRate"));
        }
    }
}

void KeepRanges(SnowBallDataConfig& config, std::string_view source) {
    KeepAtLeast(config.SnowBallDatas.speedRolling, 0.0f, source, "SnowBallDatas.speedRolling");
}

void KeepRanges(ProgressionDataConfig& config, std::string_view source) {
    // The steps sit under Data here, hence the prefix; the ProgressionMap overload holds the lists
    // directly and uses bare names.
    KeepFragments(config.Data.ListProgressUnlockInOrder, "Data.ListProgressUnlockInOrder", source);
    KeepFragments(config.Data.ListProgressLoop, "Data.ListProgressLoop", source);
}

void KeepRanges(ProgressionMap& ladder, std::string_view source) {
    KeepFragments(ladder.ListProgressUnlockInOrder, "ListProgressUnlockInOrder", source);
    KeepFragments(ladder.ListProgressLoop, "ListProgressLoop", source);
}

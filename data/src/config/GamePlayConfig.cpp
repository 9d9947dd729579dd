/*
 * Looks up combo points by combo count, with 50 standing in for an empty table.
 */
#include "data/config/GamePlayConfig.h"

#include <algorithm>

#include "engine/Log.h"

int GamePlayConfig::GetFishPointFromCombo(int curCombo) const {
    const auto& p = ComboInfo.PointPerCombo;
    if (p.empty()) return GetFishPointWhenGenerator();
    // With three entries, combos 0 and 1 read index 0 and combo 9 reads index 2.
    int i = std::clamp(curCombo - 1, 0, static_cast<int>(p.size()) - 1);
    return p[static_cast<std::size_t>(i)];
}

int GamePlayConfig::GetFishPointWhenGenerator() const {
    if (ComboInfo.PointPerCombo.empty()) {
        engine::log::Error("Null here");
        return 50;
    }
    return ComboInfo.PointPerCombo.front();
}

/*
 * Spreads a ranking list over the rows by index; surplus rows are blanked and surplus entries
 * ignored.
 */
#include "game/hud/UIRanking.h"

#include "game/hud/UIPlayerRanking.h"

void UIRanking::UpdateRanking(const std::vector<FishPoint>& listFishPoint) {
    for (size_t i = 0; i < listRanking.size(); ++i) {
        auto* row = listRanking[i].Get();
        if (!row) continue;
        const FishPoint* entry = i < listFishPoint.size() ? &listFishPoint[i] : nullptr;
        row->Init(entry);
        // An empty playerId highlights no row.
        row->SetHighlight(entry && !playerId.empty() && entry->fID == playerId);
    }
}

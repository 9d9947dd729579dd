#pragma once
// The live top five of the match.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/match/FishPoint.h"

class UIPlayerRanking;

class UIRanking : public engine::Component {
public:
    std::vector<engine::Ref<UIPlayerRanking>> listRanking;  // display order
    std::string playerId;  // the local player's fish id, highlighted when listed

    // Row i gets entry i when the list has one, else nothing.
    void UpdateRanking(const std::vector<FishPoint>& listFishPoint);
};

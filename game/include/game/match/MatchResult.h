#pragma once
// The result of a match, posted once when the match settles and before it saves. The
// rules of the modules that own the record's other parts listen for it: the ladder and the
// relic map (meta), the passes and the boost coins (live). Listeners run in the order they
// subscribed; the start-up subscribes meta's rules before live's, so the passes see the
// ladder already moved. A listener may raise `coins`: the match grants what is left there.
#include <string>

#include "data/config/CatalogueEnums.h"
#include "engine/Delegate.h"
#include "game/flow/GameMode.h"

struct MatchResult {
    GameMode mode = GameMode::Offline;
    std::string mapId;
    MapEvent mapEvent = MapEvent::Default;  // the ladder the map's heads go to
    bool isWin = false;
    // The first-match tutorial is done and no scripted tutorial match was played: the
    // match counts for the ladder, the relic map and the passes.
    bool countsForProgress = false;
    int kills = 0;
    int heads = 0;
    std::string bladeId;  // the blade the player played
    // The picked coins the match grants (none for a room match).
    int coins = 0;

    bool IsRoomMatch() const { return mode == GameMode::Multiplayer; }

    using Listener = engine::Delegate<void(MatchResult&)>;
    static engine::Event<void(MatchResult&)>& Posted();
};

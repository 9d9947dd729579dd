#pragma once
// What a fish reads of its match: the set-up record and the state of the live controller.
// Without a controller (tools, tests) the fish read a stand-in record and state.
#include "game/match/GameState.h"
#include "game/match/MatchSetup.h"

class GamePlayManager;

struct ArenaMatch {
    // The live controller's set-up, else the stand-in.
    static const MatchSetup& Setup();
    static const GamePlayConfig& Config() { return Setup().config; }
    static GameState State();
    static bool IsClearAll();
    static GamePlayManager* Manager();

    // The stand-in used while no controller lives.
    static MatchSetup& StandIn();
    static GameState& StandInState();
    // Back to the defaults (tests call it in TearDown).
    static void ResetStandIn();
};

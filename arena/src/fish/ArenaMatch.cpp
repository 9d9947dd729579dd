/*
 * Answers match queries from the live GamePlayManager and falls back to process-wide defaults when
 * there is none. The manager is looked up on each call, so answers change as soon as one appears
 * or goes.
 */
#include "arena/fish/ArenaMatch.h"

#include "game/match/GamePlayManager.h"

namespace {
MatchSetup& StandInSetup() {
    static MatchSetup setup;
    return setup;
}
GameState& StandInGameState() {
    static GameState state = GameState::Playing;
    return state;
}
}  // namespace

GamePlayManager* ArenaMatch::Manager() { return GamePlayManager::Live(); }

const MatchSetup& ArenaMatch::Setup() {
    if (GamePlayManager* m = Manager()) return m->Setup();
    return StandInSetup();
}

GameState ArenaMatch::State() {
    if (GamePlayManager* m = Manager()) return m->CurState();
    return StandInGameState();
}

bool ArenaMatch::IsClearAll() {
    if (GamePlayManager* m = Manager()) return m->IsClearAll();
    return false;
}

MatchSetup& ArenaMatch::StandIn() { return StandInSetup(); }
GameState& ArenaMatch::StandInState() { return StandInGameState(); }

void ArenaMatch::ResetStandIn() {
    // Assigns in place, so references handed out earlier stay valid and see the reset values.
    StandInSetup() = MatchSetup{};
    StandInGameState() = GameState::Playing;
}

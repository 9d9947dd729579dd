/*
 * Applies the Christmas pass to a finished match: one rule feeds the kills into pass progress, the
 * other doubles the coins. RegisterXmasResultRules hooks both into the posted-result listeners,
 * each keyed by a shared tag address and its own name. Both rules leave the result alone when
 * there is no player data.
 */
#include "live/xmas/XmasResultRules.h"

#include <climits>

#include "data/config/FirebaseConfig.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "game/flow/GameService.h"
#include "game/match/MatchResult.h"

namespace {
// The rules' identity in the result's listeners.
const int kRulesTag = 0;
}  // namespace

void RegisterXmasResultRules() {
    auto& posted = MatchResult::Posted();
    posted.AddUnique(MatchResult::Listener::Keyed(&kRulesTag, "xmasPass", ApplyXmasPassResult));
    posted.AddUnique(MatchResult::Listener::Keyed(&kRulesTag, "boostCoins", ApplyBoostCoinResult));
}

void ApplyXmasPassResult(MatchResult& result) {
    UserDataService* data = UserDataService::TryInstance();
    UserData* user = data ? data->UserData() : nullptr;
    if (!user || !result.countsForProgress || result.IsRoomMatch()) return;
    static const FirebaseConfig defaults;
    GameService* gs = GameService::TryInstance();
    const FirebaseConfig& remote = gs && gs->FirebaseRemoteConfig ? *gs->FirebaseRemoteConfig : defaults;
    const XmasConfig& xmas = remote.XmasConfig;
    // The index counts from zero, hence the + 1: with levelShow at 3, index 2 passes and index 1
    // does not. The config flag in front lifts this level gate.
    if (xmas.IsReview || user->CurrentIndexProgression + 1 >= xmas.levelShow)
        data->UpdateXmasEvent(GameConfig::EnableHead100() ? 200 : result.kills);
}

void ApplyBoostCoinResult(MatchResult& result) {
    UserDataService* data = UserDataService::TryInstance();
    UserData* user = data ? data->UserData() : nullptr;
    // A match that paid no coins leaves before the counter, so it does not use up a boosted match.
    if (!user || result.coins <= 0) return;
    XmasEventInfo& pass = user->xmas;
    if (pass.matchBoostCoinCount <= 0 && !pass.isDoubleCoin) return;
    engine::log::Info("so tran vua choi {}", pass.matchBoostCoinCount);
    // Doubling stops at INT_MAX instead of overflowing; 300 coins become 600.
    result.coins = result.coins > INT_MAX / 2 ? INT_MAX : result.coins * 2;
    // With isDoubleCoin set, coins still double once the counter is at zero, and the counter never
    // drops below it.
    if (pass.matchBoostCoinCount > 0) pass.matchBoostCoinCount -= 1;
}

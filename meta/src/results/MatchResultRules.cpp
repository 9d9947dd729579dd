/*
 * Applies a posted match result to the player's saved progress. RegisterMatchResultRules hooks two
 * listeners to the result event: one moves the ladder and its fragments, the other the relic map's
 * tutorial and trial blade. Both ignore results that don't count for progress.
 */
#include "meta/results/MatchResultRules.h"

#include "data/devpanel/GameConfig.h"
#include "data/player/UserDataService.h"
#include "game/match/MatchResult.h"

namespace {
// The rules' identity in the result's listeners.
const int kRulesTag = 0;
}  // namespace

void RegisterMatchResultRules() {
    auto& posted = MatchResult::Posted();
    // The tag's address and the name form each listener's key, so registering again adds no second
    // copy that would count a match twice.
    posted.AddUnique(MatchResult::Listener::Keyed(&kRulesTag, "ladder", ApplyLadderResult));
    posted.AddUnique(MatchResult::Listener::Keyed(&kRulesTag, "relic", ApplyRelicResult));
}

void ApplyLadderResult(MatchResult& result) {
    UserDataService* data = UserDataService::TryInstance();
    if (!data || !result.countsForProgress) return;
    // Room matches give no level, but their fragments are still added below.
    if (!result.IsRoomMatch()) data->AddLevel(1, result.isWin);
    const int heads = GameConfig::EnableHead100() ? 100 : result.heads;
    if (result.mapEvent != MapEvent::Default) data->AddFragmentToProgress(heads, result.mapEvent);
    else data->AddFragmentToProgress(heads);
}

void ApplyRelicResult(MatchResult& result) {
    UserDataService* data = UserDataService::TryInstance();
    UserData* user = data ? data->UserData() : nullptr;
    if (!user || !result.countsForProgress || result.IsRoomMatch()) return;
    MapRelicData& relic = user->Relic;
    if (result.mapId != "relic") {
        relic.lastMapIdSelected = result.mapId;
        return;
    }
    // A count of 1 drops to 0 in this match, and the next relic match marks the tutorial finished.
    if (relic.SessionTutorialCount <= 0) relic.isFinishTutorial = true;
    else relic.SessionTutorialCount -= 1;
    relic.lastMapIdSelected = "default";
    if (result.bladeId == relic.bladeTryId) relic.TryMatchCount -= 1;
    if (relic.TryMatchCount <= 0) {
        relic.TryMatchCount = 0;
        if (relic.isTryLegendWeapon && relic.bladeIdPlayInGame == relic.bladeTryId) {
            // The id is copied before it is cleared, or the record of the tried blade would be
            // lost.
            relic.bladeTriedId = relic.bladeTryId;
            relic.bladeTryId.clear();
            relic.isHasTriedLegendWeapon = true;
        }
    }
}

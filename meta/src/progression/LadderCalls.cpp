/*
 * Routes each question to whichever source can answer it at that moment: a live ladder manager if
 * TryInstance finds one, otherwise the saved record or, for a refresh, the LadderPort.
 * MapEvent::Default stands for the main ladder, and other values select an event ladder. No state
 * is kept here, so two calls in a row may use different sources if a manager appears or goes in
 * between. Adding fragments goes straight to the user data service, while moving to a next step is
 * requested through Refresh.
 */
#include "LadderCalls.h"

#include <algorithm>
#include <optional>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "data/ports/LadderPort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "meta/progression/ProgressionMapManager.h"

namespace ladder_calls {
namespace {
using user_record::Record;
}  // namespace

bool IsFinished(MapEvent mapEvent) {
    if (mapEvent != MapEvent::Default) {
        if (auto* events = ProgressionMapEventManager::TryInstance()) {
            const auto& done = events->ListProgressMapFinished;
            return std::find(done.begin(), done.end(), mapEvent) != done.end();
        }
        UserData* u = Record();
        // Without a manager, an event with no saved entry counts as finished, and so does a
        // missing record.
        return !u || !u->ListCurrentProgressionData.ContainsKey(mapEvent);
    }
    if (auto* main = ProgressionMapManager::TryInstance()) return main->isFinishProgressMap;
    UserData* u = Record();
    // Both conditions must hold: an empty id with target 0 is finished, but an empty id with
    // target 5 is not.
    return !u || (u->CurrentIDProgression.empty() && u->TargetFragmentProgression <= 0);
}

// Reads the record even while a manager lives, and returns a value, so edits to the result do not
// reach the saved data. Without a record the result is a default-constructed step.
ProgressionUserInfo CurrentStep(MapEvent mapEvent) {
    UserData* u = Record();
    if (!u) return {};
    if (mapEvent != MapEvent::Default) return u->ListCurrentProgressionData.GetData(mapEvent);
    ProgressionUserInfo info;
    info.LastFragmentProgression = u->LastFragmentProgression;
    info.CurrentFragmentProgression = u->CurrentFragmentProgression;
    info.CurrentIDProgression = u->CurrentIDProgression;
    info.CurrentIndexProgression = u->CurrentIndexProgression;
    info.CurrentCoinPlusProgression = u->CurrentCoinPlusProgression;
    info.CurrentTypeProgression = u->CurrentTypeProgression;
    info.TargetFragmentProgression = u->TargetFragmentProgression;
    info.CurrentCoinProgression = u->CurrentCoinProgression;
    info.IsFillterProgression = u->IsFillterProgression;
    return info;
}

void Refresh(MapEvent mapEvent, bool moveNext) {
    if (mapEvent != MapEvent::Default) {
        if (auto* events = ProgressionMapEventManager::TryInstance()) events->RefreshProgressStatus(moveNext, mapEvent);
        else engine::Port<LadderPort>::Get().RefreshEventProgress(moveNext, mapEvent);
        return;
    }
    if (auto* main = ProgressionMapManager::TryInstance()) main->RefreshProgressStatus(moveNext);
    else engine::Port<LadderPort>::Get().RefreshMainProgress(moveNext);
}

int CurrentCoinBonus() {
    if (auto* main = ProgressionMapManager::TryInstance()) {
        std::optional<ProgressUnlockItem> step = main->CurrentProgressItem();
        // A live manager with no current step gives 0 here; the record is not consulted as a
        // second choice.
        return step ? step->coinPlus : 0;
    }
    UserData* u = Record();
    return u ? u->CurrentCoinPlusProgression : 0;
}

void AddFragments(MapEvent mapEvent, int count) {
    UserDataService* s = user_record::Service();
    if (!s) return;
    if (mapEvent != MapEvent::Default) s->AddFragmentToProgress(count, mapEvent);
    else s->AddFragmentToProgress(count);
}

void AddBonusFragments(MapEvent mapEvent, int count) {
    if (UserDataService* s = user_record::Service()) s->AddBonusFragmentToProgress(count, mapEvent);
}

}  // namespace ladder_calls

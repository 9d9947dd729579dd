#include "LadderCalls.h"

#include "data/player/UserDataService.h"
#include "data/ports/LadderPort.h"
#include "engine/Log.h"
#include "engine/Port.h"

namespace ladder_calls {
namespace {
UserData* Record() {
    UserDataService* s = UserDataService::TryInstance();
    return s ? s->userData.get() : nullptr;
}
}  // namespace

bool IsFinished(MapEvent mapEvent) {
    UserData* u = Record();
    if (!u) return true;
    if (mapEvent != MapEvent::Default) return !u->ListCurrentProgressionData.ContainsKey(mapEvent);
    return u->CurrentIDProgression.empty() && u->TargetFragmentProgression <= 0;
}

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
    if (mapEvent != MapEvent::Default) engine::Port<LadderPort>::Get().RefreshEventProgress(moveNext, mapEvent);
    else engine::Port<LadderPort>::Get().RefreshMainProgress(moveNext);
}

int CurrentCoinBonus() {
    UserData* u = Record();
    return u ? u->CurrentCoinPlusProgression : 0;
}

void AddFragments(MapEvent mapEvent, int count) {
    UserDataService* s = UserDataService::TryInstance();
    if (!s) return;
    if (mapEvent != MapEvent::Default) s->AddFragmentToProgress(count, mapEvent);
    else s->AddFragmentToProgress(count);
}

void AddBonusFragments(MapEvent mapEvent, int count) {
    if (UserDataService* s = UserDataService::TryInstance()) s->AddBonusFragmentToProgress(count, mapEvent);
}

}  // namespace ladder_calls

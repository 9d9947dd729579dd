#pragma once
// Every question the progression panel asks of the ladders, in one place: the ladder
// managers (ProgressionMapManager, ProgressionMapEventManager) answer them while they live,
// the saved record otherwise.
#include "data/config/CatalogueEnums.h"
#include "data/player/UserData.h"

namespace ladder_calls {

// The map's ladder has no step left to show.
bool IsFinished(MapEvent mapEvent);
// The step shown for the map's ladder: a copy of the record's main-ladder fields, or the
// event's saved entry.
ProgressionUserInfo CurrentStep(MapEvent mapEvent);
// RefreshProgressStatus(moveNext) of the map's ladder.
void Refresh(MapEvent mapEvent, bool moveNext);
// The main ladder's current step coin bonus (0 when none).
int CurrentCoinBonus();
// Fragments added to the map's ladder (capped at the step's target; no moving on).
void AddFragments(MapEvent mapEvent, int count);
void AddBonusFragments(MapEvent mapEvent, int count);

}  // namespace ladder_calls

#pragma once
// The ladders of seasonal maps: one ladder file per MapEvent ("configs/progressionmap_" + the
// event's name, a ProgressionMap document), each event's place kept in the saved record's
// ListCurrentProgressionData. The rules are the main ladder's without fillers, coin bonus or
// level-up marks; an owned step is skipped, a stale saved id is re-synced to the step at the
// saved index, and the ladder ends when no step is left.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/config/ProgressionDataConfig.h"
#include "data/player/UserData.h"
#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class ProgressionMapEventManager : public SingletonMono<ProgressionMapEventManager> {
public:
    static constexpr const char* kTypeName = "ProgressionMapEventManager";
    static constexpr const char* kLadderFilePrefix = "configs/progressionmap_";

    // The loaded ladders, in loading order.
    std::vector<std::pair<MapEvent, ProgressionMap>> ListProgressionActive;
    // Events whose ladder ran out, each once.
    std::vector<MapEvent> ListProgressMapFinished;
    // The ladder being handled: the match's map event; Default when none.
    MapEvent CurrentMapEvent = MapEvent::Default;
    // Events whose catch-up pass has run.
    std::vector<MapEvent> ListProgressionCatchUp;

    // Loads and refreshes each listed event, one per frame, then runs OnCompleted. An empty
    // list completes at once.
    void Init(std::vector<MapEvent> listMapActive, std::function<void()> OnCompleted);
    engine::RoutineHandle initRoutine;

    // Reads one ladder file into ListProgressionActive; false (logged, nothing stored, an older
    // ladder of the event kept) when the file is missing, empty or not a ladder document.
    bool LoadLadder(MapEvent mapEvent);
    // The ladder of an event given as text (a document of the ladder file's format).
    bool LoadLadderText(MapEvent mapEvent, const std::string& text, const std::string& source);

    // Default: always; Christmax: map "xmas" unlocked; others: a ladder is loaded.
    bool isMapActive(MapEvent mapEvent) const;
    void RefreshProgressStatus(bool isMoveToNextProgress, MapEvent mapevent);
    void SetupNextProgress(int nextIndex, MapEvent mapevent);
    void RecheckOldLevel(MapEvent mapevent);
    // The step at the info's index; none past the ordered steps with no loop, or with no ladder.
    std::optional<ProgressUnlockItem> GetCurrentProgressItem(const ProgressionUserInfo& info, MapEvent mapevent) const;
    void FinishProgressMap(MapEvent mapevent);

    // The loaded ladder of an event, or none.
    const ProgressionMap* FindLadder(MapEvent mapEvent) const;

private:
    engine::Routine IInit(std::vector<MapEvent> listMapActive, std::function<void()> OnCompleted);
};

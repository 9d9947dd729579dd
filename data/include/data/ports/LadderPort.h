#pragma once
// The progression ladders (ProgressionMapManager, ProgressionMapEventManager) as the modules
// below them see them. The ladder managers provide it while they live; with no ladders every
// question answers "no steps" and every command does nothing.
#include <functional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/config/ProgressionDataConfig.h"
#include "engine/Port.h"

// The last step of one active event ladder, as the developer panel's unlock-all needs it.
struct EventLadderEnd {
    MapEvent mapEvent = MapEvent::Default;
    int stepCount = 0;
    std::string lastStepId;
    std::string lastStepType;
    int lastStepFragmentRequire = 0;
};

struct LadderPort {
    static constexpr const char* PortName = "LadderPort";
    virtual ~LadderPort() = default;

    // ProgressionMapManager.Init()
    virtual void Init() {}
    // ProgressionMapEventManager.Init: done runs when the event ladders are ready (at once here).
    virtual void InitEvents(std::function<void()> done) {
        if (done) done();
    }
    // Both managers' RefreshProgressStatus(true) for the map a match is launched on.
    virtual void RefreshProgressForMap(const std::string& mapId) {}
    // ProgressionMapManager.RefreshProgressStatus(moveNext)
    virtual void RefreshMainProgress(bool moveNext) {}
    // ProgressionMapEventManager.RefreshProgressStatus(moveNext, mapEvent)
    virtual void RefreshEventProgress(bool moveNext, MapEvent mapEvent) {}
    // ProgressionMapManager: number of ordered steps, isCatchUp, isFinishProgressMap
    virtual int MainStepCount() { return 0; }
    virtual void SetMainCatchUp(bool catchUp) {}
    virtual void SetMainFinished(bool finished) {}
    // ProgressionMapEventManager.ListProgressionActive, in its order
    virtual std::vector<EventLadderEnd> ActiveEventLadders() { return {}; }
    // ProgressionMapEventManager.FinishProgressMap(mapEvent)
    virtual void FinishEventLadder(MapEvent mapEvent) {}
    // ProgressionMapManager.GetAllItemInMap(mapId): the main ladder's steps of that map
    virtual std::vector<ProgressUnlockItem> GetAllItemInMap(const std::string& mapId) const { return {}; }
};

#pragma once
// The main progression ladder: the ordered unlock steps of the catalogue's ladder, then a loop
// list that repeats. The player's place on it lives in the saved record (CurrentIndexProgression,
// CurrentIDProgression, CurrentFragmentProgression, TargetFragmentProgression, ...); this manager
// builds the run-time ladder, puts a filler step in place of a step whose item is owned, marks
// reached items passed and moves on. It provides LadderPort while it is enabled and hands the
// event ladders' share of the port to ProgressionMapEventManager.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/config/ProgressionDataConfig.h"
#include "data/ports/LadderPort.h"
#include "framework/util/SingletonMono.h"

class UserData;

class ProgressionMapManager : public SingletonMono<ProgressionMapManager>, public LadderPort {
public:
    static constexpr const char* kTypeName = "ProgressionMapManager";
    static constexpr const char* fishType = "fish";
    static constexpr const char* bladeType = "blade";
    static constexpr const char* trailType = "trail";
    static constexpr const char* mapType = "map";
    static constexpr const char* miniGameType = "minigame";
    static constexpr const char* coinType = "coin";

    // The run-time ladder; none before Init.
    std::optional<ProgressionMap> progressMap;
    // The catch-up pass over the steps before the current one has run.
    bool isCatchUp = false;
    // The ordered steps are behind the player (the loop list goes on) or nothing is left.
    bool isFinishProgressMap = false;

    // Builds the ladder from GameConfigManager's ProgressionDataConfig (rows whose item the
    // catalogue lacks are dropped, logged) and refreshes with moving on.
    void Init() override;
    // Catches up, marks a completed step passed and, when asked, makes the next step current.
    void RefreshProgressStatus(bool isMoveToNextProgress);
    // The step at CurrentIndexProgression with the coin-bonus rule applied (levels 9, 14, 19, ...
    // with the defaults carry coinPlusLoop); none before Init or past the ordered steps with
    // an empty loop list.
    std::optional<ProgressUnlockItem> CurrentProgressItem();
    // Makes the step at nextIndex current (its own item, a filler, or the end of content).
    void SetupNextProgress(int nextIndex);
    // Passes every item of the ordered steps before the current one.
    void RecheckOldLevel();
    // The filler: the first ordered step whose item is not in its pass list, as {id, kind}.
    std::optional<std::array<std::string, 2>> GetRandomForNext() const;
    // 1-based position of the ordered step with that kind and id; -1 when absent.
    int GetLevelUnlockItem(const std::string& id, const std::string& type) const;
    // The ordered steps after the "map" step of curMapId, up to the next "map" step.
    std::vector<ProgressUnlockItem> GetAllItemInMap(const std::string& curMapId) const override;

    // Whether the ladder counts the item of that kind as owned (passed or unlocked).
    static bool IsItemCollected(const std::string& type, const std::string& id);

    // ---- LadderPort
    void InitEvents(std::function<void()> done) override;
    void RefreshProgressForMap(const std::string& mapId) override;
    void RefreshMainProgress(bool moveNext) override { RefreshProgressStatus(moveNext); }
    void RefreshEventProgress(bool moveNext, MapEvent mapEvent) override;
    int MainStepCount() override;
    void SetMainCatchUp(bool catchUp) override { isCatchUp = catchUp; }
    void SetMainFinished(bool finished) override { isFinishProgressMap = finished; }
    std::vector<EventLadderEnd> ActiveEventLadders() override;
    void FinishEventLadder(MapEvent mapEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int cachedIndex_ = -1;
    ProgressUnlockItem cachedItem_;
    void PassCurrentItem(UserData& user);
};

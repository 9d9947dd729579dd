#pragma once
// Hooks through which the developer panel reaches the modules above the data layer (the
// application flow, the match controller, the ladders, the ad facade). Each module sets its
// own when it starts; an unset hook does nothing (or answers the stated default).
#include <functional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"

// The last step of one active event ladder, as the unlock-all button needs it.
struct DevPanelEventLadder {
    MapEvent mapEvent = MapEvent::Default;
    int stepCount = 0;
    std::string lastStepId;
    std::string lastStepType;
    int lastStepFragmentRequire = 0;
};

struct DevPanelLinks {
    // Whether a match controller exists (DataLinks::gamePlayIsPlaying, else false, when unset)
    static inline std::function<bool()> hasMatch;
    // GamePlayManager.CurState = Pausing / Playing / End
    static inline std::function<void()> pauseMatch;
    static inline std::function<void()> resumeMatch;
    static inline std::function<void()> endMatch;
    // GamePlayManager.ClearAll()
    static inline std::function<void()> clearMatch;
    // GamePlayManager.ToggleUIInput(isOn)
    static inline std::function<void(bool)> toggleUIInput;
    // GameService.Home()
    static inline std::function<void()> goHome;
    // GameService.IsFinishTutorial = value
    static inline std::function<void(bool)> setFinishTutorial;
    // GameService.PlayMiniGame(levelId)
    static inline std::function<void(const std::string&)> playMiniGame;
    // The ad facade hides its banner
    static inline std::function<void()> hideBanner;
    // ProgressionMapManager: number of ordered steps (0 when unset), isCatchUp, isFinishProgressMap
    static inline std::function<int()> mainLadderStepCount;
    static inline std::function<void(bool)> setMainLadderCatchUp;
    static inline std::function<void(bool)> setMainLadderFinished;
    // ProgressionMapEventManager.ListProgressionActive, in its order (empty when unset)
    static inline std::function<std::vector<DevPanelEventLadder>()> activeEventLadders;
    // ProgressionMapEventManager.FinishProgressMap(mapEvent)
    static inline std::function<void(MapEvent)> finishEventLadder;

    // Unsets every hook.
    static void Reset() {
        hasMatch = nullptr;
        pauseMatch = nullptr;
        resumeMatch = nullptr;
        endMatch = nullptr;
        clearMatch = nullptr;
        toggleUIInput = nullptr;
        goHome = nullptr;
        setFinishTutorial = nullptr;
        playMiniGame = nullptr;
        hideBanner = nullptr;
        mainLadderStepCount = nullptr;
        setMainLadderCatchUp = nullptr;
        setMainLadderFinished = nullptr;
        activeEventLadders = nullptr;
        finishEventLadder = nullptr;
    }
};

#pragma once
// What the application flow asks of the modules built above it (the SDK layer, the home and
// progression screens, the match controller, the online layer). Each module sets its hooks
// when it starts; an unset hook does nothing, or answers the stated default.
#include <functional>
#include <string>
#include <vector>

#include "data/config/BotNameConfig.h"

struct FlowLinks {
    // Screens whose parameter records belong to later modules: the loading screen with its
    // progress provider (Loading.Data), the matching screen with its bot names.
    static inline std::function<void(std::function<float()>)> showLoading;
    static inline std::function<void(const std::vector<NameInfo>&)> showMatching;
    // CoreManager.init then YtManager.Init
    static inline std::function<void()> sdkStart;
    // YtAnalysis.OnTjCustom(eventId)
    static inline std::function<void(const std::string&)> trackEvent;
    // ProgressionMapManager.Init()
    static inline std::function<void()> progressionInit;
    // ProgressionMapEventManager.Init(no events): a routine step, done when the callback runs
    static inline std::function<void(std::function<void()>)> progressionEventInit;
    // ProgressionMapManager / ProgressionMapEventManager.RefreshProgressStatus(true) for a map
    static inline std::function<void(const std::string& mapId)> refreshProgressForMap;
    // ATTService.Init, AdsManager.Init
    static inline std::function<void()> attInit;
    static inline std::function<void()> adsInit;
    // InitQmGameData's SDK parts: QmGmManager flags, the channel log line, QmGameModule.Init
    static inline std::function<void()> qmGameDataSdk;
    // QmAdsManager.CloseAd for "push_main" and "load_msg"
    static inline std::function<void()> closeNativeAds;
    // LeaderboardManager.CloseDb
    static inline std::function<void()> leaderboardCloseDb;
    // GamePlayManager: does one exist, Init (may throw), ClearAll
    static inline std::function<bool()> gamePlayExists;
    static inline std::function<void()> gamePlayInit;
    static inline std::function<void()> gamePlayClearAll;
    // MultiplayerManager: connected and in the lobby; disconnect (removing the home listener)
    static inline std::function<bool()> multiplayerInLobby;
    static inline std::function<void()> multiplayerDisconnect;
    // EventManager (away-time award): Init with the world time, HasSleepingAward
    static inline std::function<void()> awayAwardInit;
    static inline std::function<bool()> hasSleepingAward;
};

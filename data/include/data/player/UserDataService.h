#pragma once
// The data service: the saved record and every operation that changes it (balances,
// ownership and unlocks, days and counters, ladder fragments, endless run, event passes).
#include <optional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/player/UserData.h"
#include "data/player/UserDataServiceBase.h"
#include "framework/ports/AudioSwitchesPort.h"
#include "framework/util/DateTime.h"

// Leaderboard entry of the player.
struct UserPoint {
    std::string UID;
    std::string UName;
    int64_t Point = 0;
    int64_t Timestamp = 0;
    std::string FishId;
    std::map<std::string, std::string> OtherData;
};
ENGINE_JSON_FIELDS(UserPoint, UID, UName, Point, Timestamp, FishId, OtherData);

// Provides the AudioSwitchesPort from the record while it is enabled.
class UserDataService : public UserDataServiceBase<UserDataService, ::UserData>, public AudioSwitchesPort {
public:
    static constexpr const char* kTypeName = "UserDataService";

    bool isQmNewDay = false;
    int sleepHours = 0;
    bool finishTryGetSleepingReward = false;
    int userPlayedCount = -1;
    bool isPackPurchared = false;
    bool isEnoughFragment = false;
    std::optional<DateTime> dateUserLogined, dateShowMegaPack, dateShowNewBieOffer, dayShowSnowBallTutorial;
    DateTime dayGetDailyCoin;
    std::optional<std::vector<std::string>> fishOffered;
    static inline int fishAssetIndex = 0;
    static inline int bladeAssetIndex = 0;
    static inline int trailAssetIndex = 0;
    bool RequestUpdateShop = false;
    std::optional<DateTime> timeStartBuyBooster;

    bool GamePlayIsPlaying() override;
    engine::Routine Init() override;
    bool Save(bool force = false) override;

    // ---- balances and energy (no save, no message); results saturate instead of overflowing
    void PlusCoinBalance(int n);
    void MinusCoinBalance(int n);
    void PlusDiamondBalance(int n);
    void MinusDiamondBalance(int n);
    void PlusEnergy(int n);
    void MinusEnergy(int n);
    double TimeRecovery() const;
    void RecoveryEnergy() {}
    void SetTimeStartRecovery() {}

    // ---- ownership tests
    bool IsFishUnlocked(const std::string& id) const;
    bool IsBladeUnlocked(const std::string& id) const;
    bool IsTrailUnlocked(const std::string& id) const;
    bool IsMapUnlocked(const std::string& id) const;
    bool IsFishPassProgresison(const std::string& id) const;
    bool IsBladePassProgression(const std::string& id) const;
    bool IsTrailPassProgression(const std::string& id) const;
    bool IsMapPassProgression(const std::string& id) const;
    bool IsMiniGamePassProgression(const std::string& id) const;
    bool IsMiniGameComplete(const std::string& id) const;
    bool IsPopUpShowed(int index) const;
    bool isItemUnlock(const std::string& id) const;
    bool IsItemPassProgression(int itemLv) const;
    bool isChristmasMapUnlock() const;
    bool CheckPackagePurchared(const std::string& packId) const;
    std::string GetMapIdSelected() const;
    bool CheckNewData() const;

    // ---- ownership changes
    void UnlockFish(const std::string& id, bool isFull = false, bool adUnlockFish = false);
    void UnlockBlade(const std::string& id, bool isFull = false, bool adUnlockBlade = false);
    void UnlockTrail(const std::string& id, bool isFull = false);
    void UnlockMap(const std::string& id);
    void PassProgressFish(const std::string& id);
    void PassProgressBlade(const std::string& id);
    void PassProgressTrail(const std::string& id);
    void PassProgressMap(const std::string& id);
    void PassProgressMinigame(const std::string& id);
    void CompleteMiniGame(const std::string& id);
    void PopUpShowed(int index);
    void UnlockItemChristmas(const std::string& id);
    void NoAdsActive();
    void ActiveOnlineMode();
    void AddPackagePurchared(const std::string& packId);
    void SaveUserShopAdData();
    void CheckUnlockIAP();
    void CheckAndConvertOldData();

    // ---- settings switches (mark the record dirty and save)
    void SetEnableMusic(bool on);
    void SetEnableSound(bool on);
    void SetEnableHaptic(bool on);
    void SetEnableDynamicController(bool on);
    void SetEnableDynamicBooster(bool on);
    void SetEnableSwapControllerBooster(bool on);

    // ---- start-up day handling
    void TrySetNewDay();
    void InitQmNewDayData();
    void ForceResetQmNewDayData();
    void ResetDiamondAdCount_NewDay();
    bool TryGetSleepingReward();

    // ---- day counters (fractional days, UTC)
    float DayUserPlayed();
    float DayShowMegaPack();
    float DayShowNewbieOffer();
    float DayShowSnowBallTutorial();
    // Days (with fraction) from the short date stored under key (stamped today when missing
    // or unreadable) to now; cache keeps the date read for the run.
    float DayCounter(const char* key, std::optional<DateTime>& cache);
    void ResetDaySnowBall();
    DateTime DayGetDailyCoin();

    // ---- counters, level and streak
    // The stored count of matches played; a negative stored value reads as 0 (warned).
    int UserPlayedCount();
    // Stores the count, raised to 0 when negative.
    void SetUserPlayedCount(int value);
    // One more match played; stays at the int maximum once there.
    void AddUserPlayedCount();
    void AddLevel(int level, bool isWin);
    void CountCombo(int level, bool isWin);
    float GetScaleSpeed() const;
    void SetEventBossAppearLucky(int step, bool isReset);
    std::vector<std::string>& FishOffered();
    void AddFishOffer(const std::string& fishId);
    void SaveUserMapEntryData();
    void SetLocale(const std::string& localeId);
    void SetPlayerName(const std::string& name);

    // ---- ladder fragments
    void AddFragmentToProgress(int n);
    void AddFragmentToProgress(int n, MapEvent mapEvent);
    void AddBonusFragmentToProgress(int n, MapEvent mapEvent);
    bool IsCompleteProgress() const;
    bool IsCompleteProgress(MapEvent mapEvent) const;

    // ---- endless run and weekly best
    void AddEndlessMiniFish(const std::string& id);
    void CheckEndlessData();
    void FireEndEndlessEvent();
    void ResetEndlessdData();
    void CheckEndlessHighestPoint();
    void SyncHighestPoint(float point);
    UserPoint GetMyUserPoint();
    void UpdateNewWeeklyData();
    void SetUserID(const std::string& id, const std::string& name);

    // ---- event passes
    void UpdateXmasEvent(int killCount);
    void UpdateMidAutumnEvent(int) {}

    // The start-up's loadout repair: default items owned and selected, a selection without
    // catalogue entry or art replaced by the default.
    void RepairLoadout();

    // The record's EnableMusic, EnableSound and EnableHaptic; all on with no record.
    AudioSwitches Switches() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound(const char* name);
    bool MultiVideoOwned(const std::vector<std::string>& list, const std::string& id, bool isVideoType,
                         int required) const;
};

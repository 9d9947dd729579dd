#pragma once
// The saved player record: everything that survives a restart, saved as JSON under
// "USER_DATA_PREF". Field order is the saved order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "data/player/MidAutumnEventInfo.h"
#include "data/player/StorageDataBase.h"
#include "data/player/XmasEventInfo.h"
#include "engine/Json.h"

struct ProgressionUserInfo {
    std::string CurrentIDProgression;
    std::string CurrentTypeProgression;
    int CurrentIndexProgression = 0;
    int CurrentCoinPlusProgression = 0;
    int CurrentCoinProgression = 0;
    int CurrentFragmentProgression = 0;
    int TargetFragmentProgression = 0;
    int LastFragmentProgression = 0;
    bool IsFillterProgression = false;
    int CurrentIndexChrismasEventProgression = 0;
    int CurentHeadChrismasProgression = 0;
    int LastHeadChrismasProgression = 0;
};
ENGINE_JSON_FIELDS(ProgressionUserInfo, CurrentIDProgression, CurrentTypeProgression, CurrentIndexProgression,
                   CurrentCoinPlusProgression, CurrentCoinProgression, CurrentFragmentProgression,
                   TargetFragmentProgression, LastFragmentProgression, IsFillterProgression,
                   CurrentIndexChrismasEventProgression, CurentHeadChrismasProgression, LastHeadChrismasProgression);

struct ProgressionUserData {
    MapEvent _MapEvent = MapEvent::Default;
    ProgressionUserInfo _ProgressionUserInfos;
};
ENGINE_JSON_FIELDS(ProgressionUserData, _MapEvent, _ProgressionUserInfos);

struct ProgressionUser {
    std::vector<ProgressionUserData> ListProgressionUser;

    bool ContainsKey(MapEvent mapEvent) const;
    // The event's info, or a new empty one (not stored) when there is none.
    ProgressionUserInfo GetData(MapEvent mapEvent) const;
    // Replaces the event's entry in place, or appends one.
    void SetData(MapEvent mapEvent, const ProgressionUserInfo& info);
};
ENGINE_JSON_FIELDS(ProgressionUser, ListProgressionUser);

struct MapRelicData {
    int SessionTutorialCount = 0;
    std::string IDBladeTryInTutorial;
    bool isFinishTutorial = false;
    bool isTryLegendWeapon = false;
    bool isHasTriedLegendWeapon = false;
    std::string bladeTryId;
    std::string bladeTriedId;
    std::string lastMapIdSelected;
    int TryMatchCount = 0;
    std::string bladeIdPlayInGame;
    std::vector<std::string> listBladeTried;

    void SetDefault() { *this = MapRelicData{}; }
};
ENGINE_JSON_FIELDS(MapRelicData, SessionTutorialCount, IDBladeTryInTutorial, isFinishTutorial, isTryLegendWeapon,
                   isHasTriedLegendWeapon, bladeTryId, bladeTriedId, lastMapIdSelected, TryMatchCount,
                   bladeIdPlayInGame, listBladeTried);

// Declared and never used.
struct ThemeUnlocked {
    std::string Id;
    int Star = 0;
    int Score = 0;
    bool NextUnlocked = false;
};
ENGINE_JSON_FIELDS(ThemeUnlocked, Id, Star, Score, NextUnlocked);

// An insertion-ordered text-to-count table (the record's pair lists).
using CountTable = std::vector<std::pair<std::string, int>>;

class UserData : public UserDataBase<UserData> {
public:
    // Creates the lists and sub-records, then SetDefault (which reads the catalogue's first
    // entries and the device's id and language).
    UserData();

    int CoinAdCount = 0;
    int DiamondAdCount = 0;
    int DiaChangeToCoinCount = 0;
    int DailyDiamondAdCount = 0;
    int DailyDiamondAdMaxCount = 3;
    std::string UserShopAdStr;
    std::string DailyShopPackageIdStr;
    std::string UserOnlineDate;
    std::string UserOnlineTime;
    std::string UserMapEntryRecordStr;
    int Level = 1;
    int LoseMatch = 0;
    int WinMatch = 0;
    std::vector<std::string> TutorialFishPlayedList;
    std::string PlayerName = "玩家";
    // The name a screen shows for a saved name: the default "玩家" (or none) reads as the
    // default name in the player's language; any other name as it is.
    static std::string ShownPlayerName(const std::string& saved);
    std::string FishIdSelected;
    std::string BladeIdSelected;
    std::string TrailIdSelected;
    std::string MapIdSelected;
    bool IsActiveMapOcean = false;
    bool IsActiveOnline = false;
    bool EnableMusic = true;
    bool EnableSound = true;
    bool EnableHaptic = true;
    bool EnableDynamicController = true;
    bool EnableDynamicBooster = false;
    bool EnableSwapControllerBooster = false;
    bool IsShowPopup = false;
    bool isShowPopupOneTime = false;
    bool isGetDailyCoin = false;
    bool isClickIconIAPTutorial = false;
    bool isShowShopIAP = false;
    bool isSetDailyCoinTime = false;
    bool isShowPopupReviveCharm = false;
    bool isUpLevelInGameTestRevive = false;
    std::string cur_FishIdSelected;
    bool isEnableTrialSharkjira = false;
    bool isFinishTrialSharkjira = false;
    bool isShowPopupSharkjiraOffer = false;
    bool isEnableTrialDragonBlade = false;
    bool isPayUser = false;
    int EventBossAppearLucky = 0;
    std::vector<int> listPopupShowed;
    std::vector<std::string> listFishUnlocked;
    std::vector<std::string> listFishPassProgression;
    std::vector<std::string> listBladeUnlocked;
    std::vector<std::string> listBladePassProgression;
    std::vector<std::string> listMapUnlocked;
    std::vector<std::string> listMapPassProgression;
    std::vector<std::string> listTrailUnlocked;
    std::vector<std::string> listTrailPassProgression;
    std::vector<std::string> listMiniGameComplete;
    std::vector<std::string> listMinigamePassProgression;
    std::vector<std::string> listItemChristmasUnlocked;
    std::string CurrentIDProgression;
    std::string CurrentTypeProgression;
    int CurrentIndexProgression = 0;
    int CurrentCoinPlusProgression = 0;
    int CurrentCoinProgression = 0;
    int CurrentFragmentProgression = 0;
    int TargetFragmentProgression = 0;
    int LastFragmentProgression = 0;
    bool IsFillterProgression = false;
    int CurrentLvChrismasEventProgression = 0;
    int CurrentHeadChrismasProgression = 0;
    int CountHeadAdd = 0;
    int CurrentEnergy = 150;
    int MaxEnergy = 150;
    int EnergyLeft = 0;
    bool IsUpdate = true;
    bool CanMinusEnergy = false;
    bool CanStartRecovery = false;
    bool IsRecovering = false;
    std::string TimeStartRecovery;
    ProgressionUser ListCurrentProgressionData;
    std::vector<std::string> listEndlessMiniFish;
    int levelEndless = 0;
    bool isFinishEndless = false;
    float pointEndless = 0;
    int reviveInEndless = 0;
    bool isPlayingEndless = false;
    bool isFireEventEndless = false;
    float pointHighestEndless = 0;
    int64_t timestampHighestEndless = 0;
    int weekCurrentEndless = 0;
    bool IsUnlockIAP = true;
    bool IsConvertedOldData = false;
    bool IsNoAds = false;
    bool isClosePopupNoAds = false;
    bool isShowNewLegend = false;
    bool isShowTrialReviveCharm = false;
    bool isGetRevideCharm = false;
    std::vector<std::string> listIAPPurchared;
    int GameCountBetweenLevelProgress = 0;
    std::string UID;
    std::string UName = "玩家";
    std::string LocaleId;
    int CoinBalance = 0;
    int LastCoinAdd = 0;
    int DiamondBalance = 0;
    int LastDiamondAdd = 0;
    bool IsBuyXmasTicket = false;
    bool IsBuyOfferBossterPack = false;
    std::string DayBoosterExpire;
    std::string CurMiniGame;
    int CurrMiniGameLevel = 0;
    bool isFirstWin = false;
    bool isShowOfferNewbie = false;
    bool isLoseBefore15s = false;
    bool isNeedSpawnMartBot = false;
    bool isStartComboWin = false;
    bool isEndCombowin = false;
    float nextDay = -1;
    float dayShowMegaPack = -1;
    int QmWelfareGameCount = 0;
    MapRelicData Relic;
    MidAutumnEventInfo midAutumn;
    XmasEventInfo xmas;

    void SetDefault();
    void QmSetDefault();

    std::string ToJson() const { return ToJSonString(); }
    // Fills this record from the text (keys present overwrite fields); false when it does not parse.
    // Out-of-range values are clamped as in ClampRanges.
    bool FromJson(const std::string& text);
    // A record read from the saved text with its out-of-range values clamped; none (logged) when
    // the text is not a record. Unknown keys are ignored without a word: older and newer records
    // carry fields this one does not.
    static std::optional<UserData> FromJSonString(const std::string& text);
    // Raises negative balances, level, energies, win and loss counts, endless level and best
    // points and the mini-game level to 0, and warns for each value changed (counted as a
    // refused field of the current ReadScope).
    void ClampRanges();

    void AddFishIdPlayed(const std::string& fishAssetId);

    // Pack id -> rewarded videos watched; parsed from UserShopAdStr on first use and kept.
    CountTable& UserShopAdDic();
    // Map id -> matches started; parsed from UserMapEntryRecordStr on first use and kept.
    CountTable& UserMapEntryDic();

    // "a:1,b:2" <-> table. A part without ":" or with a bad count is skipped with a warning;
    // a repeated key keeps its first count.
    static CountTable ParsePairs(const std::string& text, const char* what);
    static std::string WritePairs(const CountTable& table);

private:
    std::optional<CountTable> userShopAdDic;
    std::optional<CountTable> userMapEntryDic;
};
ENGINE_JSON_FIELDS(UserData, CoinAdCount, DiamondAdCount, DiaChangeToCoinCount, DailyDiamondAdCount,
                   DailyDiamondAdMaxCount, UserShopAdStr, DailyShopPackageIdStr, UserOnlineDate, UserOnlineTime,
                   UserMapEntryRecordStr, Level, LoseMatch, WinMatch, TutorialFishPlayedList, PlayerName,
                   FishIdSelected, BladeIdSelected, TrailIdSelected, MapIdSelected, IsActiveMapOcean, IsActiveOnline,
                   EnableMusic, EnableSound, EnableHaptic, EnableDynamicController, EnableDynamicBooster,
                   EnableSwapControllerBooster, IsShowPopup, isShowPopupOneTime, isGetDailyCoin,
                   isClickIconIAPTutorial, isShowShopIAP, isSetDailyCoinTime, isShowPopupReviveCharm,
                   isUpLevelInGameTestRevive, cur_FishIdSelected, isEnableTrialSharkjira, isFinishTrialSharkjira,
                   isShowPopupSharkjiraOffer, isEnableTrialDragonBlade, isPayUser, EventBossAppearLucky,
                   listPopupShowed, listFishUnlocked, listFishPassProgression, listBladeUnlocked,
                   listBladePassProgression, listMapUnlocked, listMapPassProgression, listTrailUnlocked,
                   listTrailPassProgression, listMiniGameComplete, listMinigamePassProgression,
                   listItemChristmasUnlocked, CurrentIDProgression, CurrentTypeProgression, CurrentIndexProgression,
                   CurrentCoinPlusProgression, CurrentCoinProgression, CurrentFragmentProgression,
                   TargetFragmentProgression, LastFragmentProgression, IsFillterProgression,
                   CurrentLvChrismasEventProgression, CurrentHeadChrismasProgression, CountHeadAdd, CurrentEnergy,
                   MaxEnergy, EnergyLeft, IsUpdate, CanMinusEnergy, CanStartRecovery, IsRecovering, TimeStartRecovery,
                   ListCurrentProgressionData, listEndlessMiniFish, levelEndless, isFinishEndless, pointEndless,
                   reviveInEndless, isPlayingEndless, isFireEventEndless, pointHighestEndless, timestampHighestEndless,
                   weekCurrentEndless, IsUnlockIAP, IsConvertedOldData, IsNoAds, isClosePopupNoAds, isShowNewLegend,
                   isShowTrialReviveCharm, isGetRevideCharm, listIAPPurchared, GameCountBetweenLevelProgress, UID,
                   UName, LocaleId, CoinBalance, LastCoinAdd, DiamondBalance, LastDiamondAdd, IsBuyXmasTicket,
                   IsBuyOfferBossterPack, DayBoosterExpire, CurMiniGame, CurrMiniGameLevel, isFirstWin,
                   isShowOfferNewbie, isLoseBefore15s, isNeedSpawnMartBot, isStartComboWin, isEndCombowin, nextDay,
                   dayShowMegaPack, QmWelfareGameCount, Relic, midAutumn, xmas);

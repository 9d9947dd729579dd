/*
 * Gathers the game's switches, pacing numbers, ad ids and event settings into one FirebaseConfig
 * record whose members carry their own starting values. The smaller structs are its nested
 * sections, each with its own JSON field list, so a new setting needs both a member and an entry
 * in the list of its struct. Version-dependent switches are the exception to plain values: they
 * hold rows that ConfigByVersion resolves against the app version on the first query and then
 * caches.
 */
#pragma once
// The remote-configuration record: A/B switches and pacing, always at its built-in defaults.
#include <string>
#include <vector>

#include "data/config/ConfigByVersion.h"
#include "engine/Json.h"

struct UpdateVersionConfig {
    std::string AndroidUrl;
    std::string iOSUrl;
    // isDirty starts true, so the first query reads the row. It is also a JSON field: a record
    // read with isDirty false answers its currentValue without looking at the rows.
    BoolConfigByVersion NotifyUpdate = OneRow();
    BoolConfigByVersion ForceUpdate = OneRow();
    // Returns this struct's own AndroidUrl, not the field of the same name inside NotifyUpdate or
    // ForceUpdate. The reference is valid only as long as this record.
    const std::string& GetUpdateURL() const { return AndroidUrl; }

private:
    // With a single row the version comparison is skipped, so the answer is false for \"0.9\" as
    // well as \"2.0\"; an app version that does not parse still gives none.
    static BoolConfigByVersion OneRow() {
        BoolConfigByVersion c;
        c.configs.push_back({"1.0", false});
        return c;
    }
};
ENGINE_JSON_FIELDS(UpdateVersionConfig, AndroidUrl, iOSUrl, NotifyUpdate, ForceUpdate);

struct OfferInfo {
    std::vector<int> sessions{5, 9, 12, 15};
    int stepOutSession = 4;
};
ENGINE_JSON_FIELDS(OfferInfo, sessions, stepOutSession);

// Fish of the scripted tutorial matches.
struct SessionTutorial {
    std::vector<std::string> FishId;
};
ENGINE_JSON_FIELDS(SessionTutorial, FishId);

// Member order matters, since MapSkillEventData fills these rows by position.
struct SkillEventData {
    int TimeStartEvent = 0;
    int TimeDelayToActive = 0;
    int TimeDurationEvent = 0;
};
ENGINE_JSON_FIELDS(SkillEventData, TimeStartEvent, TimeDelayToActive, TimeDurationEvent);

struct InstantUnlockData {
    std::string Id;
    std::string Type;
};
ENGINE_JSON_FIELDS(InstantUnlockData, Id, Type);

struct InstantUnlockConfig {
    std::vector<InstantUnlockData> InstantUnlockDatas;
    int NumberRoll = 3;
    int LevelShow = 3;
};
ENGINE_JSON_FIELDS(InstantUnlockConfig, InstantUnlockDatas, NumberRoll, LevelShow);

struct MidAutumnConfig {
    bool IsReview = false;
    int levelShowMidAutumn = 4;
};
ENGINE_JSON_FIELDS(MidAutumnConfig, IsReview, levelShowMidAutumn);

struct XmasConfig {
    bool IsReview = false;
    int levelShow = 4;
};
ENGINE_JSON_FIELDS(XmasConfig, IsReview, levelShow);

struct GoogleMobileAdsData {
    bool EnableOpenAds = false;
    std::string AndroidOpenAdsId;
    std::string iOSOpenAdsId;
    int OpenAdsCapingTime = 90;
    // Returns the Android id by reference, so the record must outlive its use.
    const std::string& OpenAdsId() const { return AndroidOpenAdsId; }
};
ENGINE_JSON_FIELDS(GoogleMobileAdsData, EnableOpenAds, AndroidOpenAdsId, iOSOpenAdsId, OpenAdsCapingTime);

struct AdDataConfig {
    std::vector<std::string> RewardedAdIds;
    std::vector<std::string> InterstitialAdIds;
    std::vector<std::string> BannerAdIds;
    // The counts are set apart from the id lists: by default each is 2 while the lists are empty,
    // so do not use them as list sizes.
    int RewardedCount = 2;
    int InterstitialCount = 2;
    int BannerCount = 2;
};
ENGINE_JSON_FIELDS(AdDataConfig, RewardedAdIds, InterstitialAdIds, BannerAdIds, RewardedCount, InterstitialCount,
                   BannerCount);

struct FirebaseConfig {
    // Runs after the member initialisers below, so a value assigned in its body replaces the one
    // written here.
    FirebaseConfig();

    bool AB_Revive = true;
    bool AB_Offer = false;
    bool AB_ZoomCamera2 = true;
    float AB_ZoomCamera2_Value = 0.43f;
    float AB_ZoomCamera2_Delay = 5;
    float AB_ZoomCamera2_Time = 5;
    bool AB_Matching = false;
    bool AB_PvP2 = false;
    bool AB_ShowAdsBackHome = false;
    bool AB_SortShop = true;
    std::vector<std::string> AB_SortShopValue{"unlocked", "video_ads", "coin", "iap", "progression"};
    bool AB_MultibleVideoUnlockAD = true;
    bool AB_OfflineOffer = true;
    UpdateVersionConfig UpdateVersion;
    bool IsReviewing = false;
    int AdsInterval = 20;
    int AdsFirstShow = 2;
    bool EnableUMP = true;
    std::string AppId;
    bool EnableRating = false;
    bool IsDiRectRating = true;
    bool IsEnableRestorePack = true;
    bool IsEnableFacebookLogin = false;
    OfferInfo offerInfo;
    SessionTutorial sessionTutorial;
    int config_max_day_send_revenue = 10;
    int min_value_revenue = 1;
    std::vector<std::string> ListIAPActive;
    int LimitMiniFishEndlessMode = 12;
    bool IsLoginFacebookWithFriend = false;
    int MaxLeaderboardRecoreds = 1000;
    int MaxLeaderboardUserShowed = 50;
    int LeaderboardTimeFetch = 180;
    int DiscountHelloChristmas = 10;
    // The first row reads as TimeStartEvent 80, TimeDelayToActive 2, TimeDurationEvent 13. The
    // rows differ only in their start: 80, 50, 20.
    std::vector<SkillEventData> MapSkillEventData{{80, 2, 13}, {50, 2, 13}, {20, 2, 13}};
    ::InstantUnlockConfig InstantUnlockConfig;
    ::MidAutumnConfig MidAutumnConfig;
    ::XmasConfig XmasConfig;
    ::GoogleMobileAdsData GoogleMobileAdsData;
};
ENGINE_JSON_FIELDS(FirebaseConfig, AB_Revive, AB_Offer, AB_ZoomCamera2, AB_ZoomCamera2_Value, AB_ZoomCamera2_Delay,
                   AB_ZoomCamera2_Time, AB_Matching, AB_PvP2, AB_ShowAdsBackHome, AB_SortShop, AB_SortShopValue,
                   AB_MultibleVideoUnlockAD, AB_OfflineOffer, UpdateVersion, IsReviewing, AdsInterval, AdsFirstShow,
                   EnableUMP, AppId, EnableRating, IsDiRectRating, IsEnableRestorePack, IsEnableFacebookLogin,
                   offerInfo, sessionTutorial, config_max_day_send_revenue, min_value_revenue, ListIAPActive,
                   LimitMiniFishEndlessMode, IsLoginFacebookWithFriend, MaxLeaderboardRecoreds,
                   MaxLeaderboardUserShowed, LeaderboardTimeFetch, DiscountHelloChristmas, MapSkillEventData,
                   InstantUnlockConfig, MidAutumnConfig, XmasConfig, GoogleMobileAdsData);

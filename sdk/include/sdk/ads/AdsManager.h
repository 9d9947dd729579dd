#pragma once
// The match flow's ad facade. It shows no network ads: a rewarded request succeeds after a
// 1 s ad-loading screen, an interstitial finishes at once, a banner is only a shown flag. It
// keeps the interstitial cool-down clock that callers compare with the remote pacing values.
// A player who owns no-ads gets no banner and no interstitial, for good.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "framework/util/SingletonMono.h"

class AdsManager : public SingletonMono<AdsManager> {
public:
    using RewardCallback = std::function<void(bool success, const std::string& error)>;
    using InterstitialCallback = std::function<void(bool success)>;

    bool AdsShowing = false;
    bool StartCount = false;
    float CooldownIntervalAds = 0;
    float TimeIntervalAds = 20;
    bool isDebug = false;
    bool isInit = false;
    int countAds = 0;
    RewardCallback FinishVideoAdsRewardCallback;
    InterstitialCallback FinishIntertitialCallback;

    void Init();
    void ShowRewardVideoAds(const std::string& placement, RewardCallback onfinishCallback);
    void ShowInterstitialAds(const std::string& placement, InterstitialCallback onfinishCallback = nullptr);
    // Refused (logged) while no-ads is owned or ads are switched off.
    void ShowBannerAds();
    void HideBannerAds();
    bool IsBannerShown() const { return bannerShown; }

    // The callers' pacing rule: an interstitial is due when the cool-down is above the remote
    // AdsInterval and at least AdsFirstShow matches were played.
    bool IsInterstitialDue(int playedMatches) const;
    // Requests the interstitial when due, else runs onClose at once.
    void ShowFullAds(int playedMatches, std::function<void()> onClose);

    bool CheckAdsTime() const { return CooldownIntervalAds > TimeIntervalAds; }
    float GetCurrentTime() const { return CooldownIntervalAds; }
    bool resetCooldownAds() {
        CooldownIntervalAds = 0;
        return true;
    }
    void ResetAds(bool) {}
    void OnRewardVideoClosed();
    void OnIntertitialClosed();

    // The developer switch "GameConfig_EnableAds" (on unless stored as 0 or less).
    static bool EnableAds();
    // The player owns no-ads (UserData.IsNoAds); false before the record is loaded.
    static bool IsNoAds();

protected:
    void Update() override;

private:
    engine::Routine IShowRewardVideo();
    void OnHideRewardVideoAds(bool success, const std::string& error);
    void OnFinishIntertitialAds(bool success);
    void ShowLoading();
    void HideLoading();
    bool bannerShown = false;
};

// Tracking consent: nothing to do here.
class ATTService : public SingletonMono<ATTService> {
public:
    void Init() {}
};

#pragma once
// The ad facade as the match sees it: the interstitial cool-down clock, the interstitial
// itself and the banner. The SDK layer provides it for the run; the null default has no
// cool-down and shows nothing, and an interstitial finishes at once.
#include <functional>
#include <string>

#include "engine/Port.h"

struct AdsPort {
    static constexpr const char* PortName = "AdsPort";
    virtual ~AdsPort() = default;

    // AdsManager.StartCount: the cool-down counts while a match runs.
    virtual void SetStartCount(bool on) {}
    // AdsManager.CooldownIntervalAds: seconds since the last interstitial.
    virtual float CooldownIntervalAds() { return 0; }
    // AdsManager.ShowInterstitialAds: onFinish runs whatever the result.
    virtual void ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) {
        if (onFinish) onFinish(false);
    }
    // AdsManager.HideBannerAds
    virtual void HideBannerAds() {}
};

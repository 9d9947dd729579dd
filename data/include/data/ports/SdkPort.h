#pragma once
// The SDK layer as the modules below it see it: the start-up's SDK steps, statistics events
// and the ad facades. The SDK layer provides it while it lives; with none every call does
// nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Port.h"

struct SdkPort {
    static constexpr const char* PortName = "SdkPort";
    virtual ~SdkPort() = default;

    // CoreManager.init then YtManager.Init
    virtual void Start() {}
    // YtAnalysis.OnTjCustom(eventId)
    virtual void TrackEvent(const std::string& eventId) {}
    // ATTService.Init
    virtual void InitATT() {}
    // AdsManager.Init
    virtual void InitAds() {}
    // InitQmGameData's SDK part: the QmGmManager flags, the channel log line, QmGameModule.Init
    virtual void InitQmGameData() {}
    // A match starts: QmAdsManager.CloseAd for "push_main" and "load_msg"
    virtual void CloseNativeAds() {}
    // AdsManager.HideBannerAds()
    virtual void HideBannerAds() {}
    // A remote switch of the publisher SDK by name ("True", "False", a number...); empty when
    // the SDK does not know it.
    virtual std::string RemoteSwitch(const std::string& key) { return {}; }

    // What the match asks of the ad facade and the statistics.
    // YtAnalysis.OnTjCustom(eventId, attributes), attributes in the given order.
    virtual void TrackEventWithAttributes(const std::string& eventId,
                                          const std::vector<std::pair<std::string, std::string>>& attributes) {}
    // AdsManager.StartCount: the interstitial cool-down counts while a match runs.
    virtual void SetAdsStartCount(bool on) {}
    // AdsManager.CooldownIntervalAds: seconds since the last interstitial.
    virtual float AdsCooldownInterval() { return 0; }
    // AdsManager.ShowInterstitialAds: onFinish runs whatever the result (at once without ads).
    virtual void ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) {
        if (onFinish) onFinish(false);
    }
};

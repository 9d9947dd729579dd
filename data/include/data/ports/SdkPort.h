#pragma once
// The SDK layer as the modules below it see it: the start-up's SDK steps, statistics events
// and the ad facades. The SDK layer provides it while it lives; with none every call does
// nothing.
#include <string>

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
};

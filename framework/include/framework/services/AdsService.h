/*
 * Offers one public callback slot per ad outcome; callers fill a slot, and the matching event
 * method empties and runs it, so each assignment runs at most once.
 */
#pragma once
// Dormant ads service: it shows nothing; its result handlers call and forget the pending callback.
#include <functional>
#include <string>

#include "framework/util/SingletonMono.h"

class AdsService : public SingletonMono<AdsService> {
public:
    static constexpr const char* kTypeName = "AdsService";

    std::function<void()> onRewardedWatched;
    std::function<void()> onRewardedFailed;
    std::function<void()> onRewardedClosed;
    std::function<void()> onInterstitalSuccessCallback;
    std::function<void()> onInterstitalFailCallback;

    void Init() {}
    void ShowRewardVideo() {}
    void ShowInterstitial() {}
    bool CheckInterstitialReady() const { return false; }
    void LoadBannerAds() {}
    void ShowBanner() {}
    void HideBanner() {}
    void Log(const std::string&) {}
    void VideoAdsOpenedEvent() {}
    void VideoAdRewardedEvent() { Fire(onRewardedWatched); }
    void VideoAdsClosedEvent() { Fire(onRewardedClosed); }
    void VideoAdShowFailedEvent() { Fire(onRewardedFailed); }
    void OnAdShowFailed() { Fire(onInterstitalFailCallback); }
    // Closing an interstitial counts as success; a callback in the failure slot stays pending.
    void OnAdClosed() { Fire(onInterstitalSuccessCallback); }

private:
    static void Fire(std::function<void()>& pending) {
        // Empty the slot before calling, so that a callback may store its successor there without
        // losing it. The explicit nullptr matters because a moved-from std::function has an
        // unspecified value.
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb();
    }
};

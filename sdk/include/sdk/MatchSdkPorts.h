#pragma once
// The SDK layer's answers to the match: the ad facade (AdsPort) and statistics events
// (StatsPort). The composition root provides them for the run.
#include "game/ports/AdsPort.h"
#include "game/ports/StatsPort.h"

class SdkAdsPort final : public AdsPort {
public:
    void SetStartCount(bool on) override;
    float CooldownIntervalAds() override;
    void ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) override;
    void HideBannerAds() override;
};

class SdkStatsPort final : public StatsPort {
public:
    void TrackEvent(const std::string& eventId,
                    const std::vector<std::pair<std::string, std::string>>& attributes) override;
};

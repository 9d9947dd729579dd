#pragma once
// The SDK layer's answer to what the modules below ask of it (SdkPort): the start-up's SDK
// steps, statistics events and the ad facades. A plain object: the composition root creates
// it and provides the port with it.
#include <string>

#include "data/ports/SdkPort.h"

class SdkService : public SdkPort {
public:
    void Start() override;
    void TrackEvent(const std::string& eventId) override;
    void InitATT() override;
    void InitAds() override;
    void InitQmGameData() override;
    void CloseNativeAds() override;
    void HideBannerAds() override;
    std::string RemoteSwitch(const std::string& key) override;
    void TrackEventWithAttributes(const std::string& eventId,
                                  const std::vector<std::pair<std::string, std::string>>& attributes) override;
    void SetAdsStartCount(bool on) override;
    float AdsCooldownInterval() override;
    void ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) override;
};

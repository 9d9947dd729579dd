/*
 * Implements the service the game uses to reach the SDK, forwarding start-up, statistics, remote
 * switches and ads to their managers. It holds no state, and where a manager is looked up it is
 * checked for null, so those calls have a defined result without one.
 */
#include "sdk/SdkService.h"

#include <map>

#include "sdk/SdkBoot.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/bridge/CoreManager.h"
#include "sdk/stats/YtAnalysis.h"

void SdkService::Start() { SdkBoot(); }

void SdkService::TrackEvent(const std::string& eventId) { YtAnalysis::OnTjCustom(eventId); }

void SdkService::InitATT() {
    if (auto* att = ATTService::Instance()) att->Init();
}

void SdkService::InitAds() {
    if (auto* ads = AdsManager::Instance()) ads->Init();
}

void SdkService::InitQmGameData() { SdkStartQmGameData(); }

void SdkService::CloseNativeAds() { SdkCloseNativeAds(); }

void SdkService::HideBannerAds() {
    if (auto* ads = AdsManager::TryInstance()) ads->HideBannerAds();
}

std::string SdkService::RemoteSwitch(const std::string& key) {
    CoreManager* core = CoreManager::Instance();
    // An empty text is also the answer without a core manager, so callers cannot tell the two
    // apart.
    return core ? core->getConfigBrumetValue(key) : std::string();
}

void SdkService::TrackEventWithAttributes(const std::string& eventId,
                                          const std::vector<std::pair<std::string, std::string>>& attributes) {
    YtAnalysis::OnTjCustom(eventId, std::map<std::string, std::string>(attributes.begin(), attributes.end()));
}

void SdkService::SetAdsStartCount(bool on) {
    if (auto* ads = AdsManager::TryInstance()) ads->StartCount = on;
}

float SdkService::AdsCooldownInterval() {
    auto* ads = AdsManager::TryInstance();
    // Zero is also the value right after an interstitial, so without a manager no cooldown appears
    // to have passed.
    return ads ? ads->CooldownIntervalAds : 0.0f;
}

void SdkService::ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) {
    // Without a manager the callback still runs, with false, so a caller waiting for the ad to end
    // can continue.
    if (auto* ads = AdsManager::TryInstance()) ads->ShowInterstitialAds(placement, std::move(onFinish));
    else if (onFinish) onFinish(false);
}

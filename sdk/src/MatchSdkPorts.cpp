/*
 * Adapts the match code's ports to the ad manager and the statistics entry. Each call is passed
 * straight on, and no state is kept here.
 */
#include "sdk/MatchSdkPorts.h"

#include <map>

#include "sdk/ads/AdsManager.h"
#include "sdk/stats/YtAnalysis.h"

void SdkAdsPort::SetStartCount(bool on) { AdsManager::Instance()->StartCount = on; }

float SdkAdsPort::CooldownIntervalAds() { return AdsManager::Instance()->CooldownIntervalAds; }

void SdkAdsPort::ShowInterstitialAds(const std::string& placement, std::function<void(bool)> onFinish) {
    AdsManager::Instance()->ShowInterstitialAds(placement, std::move(onFinish));
}

void SdkAdsPort::HideBannerAds() { AdsManager::Instance()->HideBannerAds(); }

void SdkStatsPort::TrackEvent(const std::string& eventId,
                              const std::vector<std::pair<std::string, std::string>>& attributes) {
    // The map sorts by key and keeps the first of duplicates: {a,1},{a,2} sends a=1.
    std::map<std::string, std::string> dic(attributes.begin(), attributes.end());
    QMClient::YtSDKBridge::YtAnalysis::OnTjCustom(eventId, dic);
}

#include "sdk/SdkService.h"

#include "sdk/SdkBoot.h"
#include "sdk/ads/AdsManager.h"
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
